#include "ui/files/model_edit_watch.h"

#include "ui/main/budget_tab.h"
#include "ui/main/evaluation_host.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/model_tab.h"

#include <QComboBox>
#include <QPlainTextEdit>

void WatchModelEdits(const TModelTab& model, const TBudgetTab& budget, TEvaluationHost& host)
{
    for (QPlainTextEdit* memo : {model.Memo1, model.Memo3}) {
        // setPlainText, the window's own filling, replaces the text with undo switched off; every
        // edit of the user can be undone.
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [&host, memo] {
            if (memo->document()->isUndoRedoEnabled())
                host.MarkModified();
        });
    }
    const auto mark = [&host] { host.MarkModified(); };
    QObject::connect(budget.LabeledEdit8, &QLineEdit::textEdited, budget.LabeledEdit8, mark);
    QObject::connect(budget.ComboBox7, &QComboBox::activated, budget.ComboBox7, mark);
}

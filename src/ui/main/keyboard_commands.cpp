#include "ui/main/keyboard_commands.h"

#include "qt/text_convert.h"
#include "ui/common/command_keys.h"
#include "ui/common/focus_order.h"
#include "ui/common/mnemonics.h"
#include "ui/common/named_action.h"
#include "ui/main/TMainForm.h"
#include "ui/main/budget_tab.h"
#include "ui/main/help_window.h"
#include "ui/main/input_editor.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/model_tab.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {
QAction* AddCommand(TMainForm& form, const QString& name, const QString& caption, const QKeySequence& keys)
{
    QAction* action = MakeAction(&form, name, caption, keys);
    form.addAction(action);
    return action;
}
} // namespace

void AddKeyboardCommands(TMainForm& form, QMenu& editMenu)
{
    form.SaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    form.Exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QAction* editModel = AddCommand(form, u"EditModel"_s,
                                    Tr3("Редагувати модель...", "Редактировать модель...", "Edit the model..."),
                                    QKeySequence(Qt::CTRL | Qt::Key_E));
    KeepKeysFromTextFields(*editModel, form);
    editMenu.addSeparator();
    editMenu.addAction(editModel);
    QObject::connect(editModel, &QAction::triggered, &form, [&form] {
        form.PageControl1->setCurrentWidget(form.TabSheet1);
        form.bChangeClick();
    });

    QAction* help = AddCommand(form, u"Help"_s, Tr3("Довідка", "Справка", "Help"), QKeySequence::HelpContents);
    form.menuBar()->insertAction(form.About, help);
    QObject::connect(help, &QAction::triggered, &form, [&form] {
        auto* window = form.findChild<THelpWindow*>();
        if (!window)
            window = new THelpWindow(&form);
        window->show();
        window->raise();
        window->activateWindow();
    });

    // F10 opens the first menu, as in most desktop programs; the arrows go on from there.
    QAction* menuKey = AddCommand(form, u"MenuBarKey"_s, QString(), QKeySequence(Qt::Key_F10));
    QObject::connect(menuKey, &QAction::triggered, &form,
                     [&form] { form.menuBar()->setActiveAction(form.menuBar()->actions().constFirst()); });

    // A description is prose: Tab goes on to the next field instead of typing a tab character.
    for (QPlainTextEdit* text : form.findChildren<QPlainTextEdit*>())
        text->setTabChangesFocus(true);

    // The inputs tab reads as its name column, then the group of the kind chosen beside it.
    const TInputEditor& inputs = *form.TabSheet2;
    // The groups of the four kinds, one of them shown at a time.
    const QList<QWidget*> kindGroups{inputs.GroupBox3, inputs.GroupBox4, inputs.GroupBox13, inputs.GroupBox14};
    ChainFocusByPanels(QList<QWidget*>{inputs.LabeledEdit1->parentWidget()} + kindGroups);
    // Its commands read as they stand: the two side by side, then the one below.
    QWidget::setTabOrder(inputs.Button1, inputs.Button3);
    QWidget::setTabOrder(inputs.Button3, inputs.Button6);

    const QSet<QChar> menuLetters = AssignMenuMnemonics(*form.menuBar());
    for (int k = 0; k < form.PageControl1->count(); ++k) {
        QWidget& page = *form.PageControl1->widget(k);
        if (&page == form.TabSheet2)
            AssignPageMnemonics(page, menuLetters, kindGroups);
        else
            AssignPageMnemonics(page, menuLetters);
    }
    // Captions written anew choose a free letter again; the others keep theirs.
    const auto pageOf = [&form](QWidget* widget) {
        while (form.PageControl1->indexOf(widget) < 0)
            widget = widget->parentWidget();
        return widget;
    };
    QObject::connect(form.TabSheet2, &TInputEditor::CaptionsChanged, &form,
                     [page = pageOf(form.TabSheet2), menuLetters, kindGroups] {
                         AssignPageMnemonics(*page, menuLetters, kindGroups);
                     });
    QObject::connect(form.TabSheet3, &TBudgetTab::CaptionsChanged, &form,
                     [page = pageOf(form.TabSheet3), menuLetters] { AssignPageMnemonics(*page, menuLetters); });
}

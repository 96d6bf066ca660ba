#include "ui/main/labeled_edit.h"

#include "ui/common/click_cancel.h"
#include "ui/common/field_message.h"
#include "ui/common/mnemonics.h"
#include "qt/message_box.h"

#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>

namespace {
// While a refused field takes the focus back, the control it takes it from is not being left by the user.
bool ReturningFocus = false;
} // namespace

TLabeledEdit::TLabeledEdit(const QString& objectName, const QString& caption, QWidget* parent)
    : QLineEdit(parent), Label(new QLabel(caption, parent))
{
    setObjectName(objectName);
    Label->setObjectName(objectName + QStringLiteral("Label"));
    Label->setBuddy(this);
}

void TLabeledEdit::setVisible(bool visible)
{
    QLineEdit::setVisible(visible);
    Label->setVisible(visible);
}

QString TLabeledEdit::FieldName() const
{
    QString name = WithoutMnemonic(Label->text()).trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name;
}

bool TLabeledEdit::IsEmptyEntry() const
{
    return text().trimmed().isEmpty();
}

void TLabeledEdit::CheckEntry(const EntryCheck& check)
{
    if (IsEmptyEntry())
        return;
    if (const std::optional<QString> refusal = check(text()))
        RefuseEntry(*refusal);
}

void TLabeledEdit::RefuseEntry(const QString& message)
{
    const QPointer<TLabeledEdit> field(this);
    const QString text = FieldMessage(FieldName(), message);
    // The message waits until the focus change (and the click that caused it) is over.
    AfterClickCancelled(ExitReason == Qt::MouseFocusReason, [field, text] {
        if (!field)
            return;
        ShowMessage(field, text);
        if (!field->isVisible() || !field->isEnabled())
            return;
        const QScopedValueRollback returning(ReturningFocus, true);
        field->window()->activateWindow();
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    });
}

void TLabeledEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    EnteredByClick = SelectsOnClick && event->reason() == Qt::MouseFocusReason;
}

void TLabeledEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // The press has put the caret where it was clicked; the whole text is what the user goes on with.
    if (EnteredByClick && !hasSelectedText())
        selectAll();
    EnteredByClick = false;
}

void TLabeledEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window coming to the front (a message box, another program) is not leaving the field.
    if (ReturningFocus || event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    ExitReason = event->reason();
    emit Exited();
}

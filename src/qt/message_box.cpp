/*
 * Routes every message box and yes/no question through a replaceable handler, falling back to a
 * modal QMessageBox built here. Messages, yes/no questions and yes/no/cancel questions each keep
 * their own handler in a function-local static, so installing one never affects the other two. An
 * empty std::function means no replacement, and the real box is shown. Both kinds of question are
 * built by AskInBox, which reads the answer from the button that was clicked.
 */
#include "qt/message_box.h"

#include "qt/text_convert.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
MessageHandler& InstalledHandler()
{
    // A function-local static is created on first use, so it exists whatever order other files'
    // statics start in. It begins empty, which means the real box is shown.
    static MessageHandler handler;
    return handler;
}

QuestionHandler& InstalledQuestionHandler()
{
    static QuestionHandler handler;
    return handler;
}

ChoiceHandler& InstalledChoiceHandler()
{
    static ChoiceHandler handler;
    return handler;
}

// Failures and notices go to the same message handler, and the handler is not told which kind it
// got.
void Show(QWidget* parent, const QString& text, TMessageKind kind)
{
    if (InstalledHandler()) {
        InstalledHandler()(parent, text);
        return;
    }
    MakeMessageBox(parent, text, kind)->exec();
}
// "Так" and "Ні", "Ні" the default and Esc; with cancel, also "Скасувати", which Esc answers, and
// "Так" the default.
TChoice AskInBox(QWidget* parent, const QString& text, bool withCancel)
{
    // Starts with no standard buttons. The buttons are added below with roles, so the clicked one
    // can be compared by pointer.
    QMessageBox box(QMessageBox::Question, Tr3("Питання", "Вопрос", "Question"), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(Tr3("Так", "Да", "Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(Tr3("Ні", "Нет", "No"), QMessageBox::NoRole);
    QPushButton* cancel =
        withCancel ? box.addButton(Tr3("Скасувати", "Отмена", "Cancel"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(withCancel ? yes : no);
    box.setEscapeButton(withCancel ? cancel : no);
    box.exec();
    // Without withCancel, cancel is null, so only yes or no can match a click. Any other
    // clickedButton(), including null, maps to Cancel.
    return box.clickedButton() == yes ? TChoice::Yes : box.clickedButton() == no ? TChoice::No : TChoice::Cancel;
}
} // namespace

// Only Failure gets the warning icon and the error title; any other kind is shown as information.
// The box always has a single OK button.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, TMessageKind kind)
{
    const bool failure = kind == TMessageKind::Failure;
    // The window system adds the program's name after the title.
    return std::make_unique<QMessageBox>(failure ? QMessageBox::Warning : QMessageBox::Information,
                                         failure ? Tr3("Помилка", "Ошибка", "Error")
                                                 : Tr3("Повідомлення", "Сообщение", "Message"),
                                         text, QMessageBox::Ok, parent);
}

void ShowMessage(QWidget* parent, const QString& text)
{
    Show(parent, text, TMessageKind::Failure);
}

void ShowNotice(QWidget* parent, const QString& text)
{
    Show(parent, text, TMessageKind::Notice);
}

void SetMessageHandler(MessageHandler handler)
{
    // Replaces whatever was installed before. Handlers are not stacked, so restoring means passing
    // an empty one.
    InstalledHandler() = std::move(handler);
}

bool AskYesNo(QWidget* parent, const QString& text)
{
    // This handler answers only two-way questions. AskYesNoCancel consults its own handler, so
    // installing this one leaves three-way questions on the real box.
    if (InstalledQuestionHandler())
        return InstalledQuestionHandler()(parent, text);
    return AskInBox(parent, text, false) == TChoice::Yes;
}

void SetQuestionHandler(QuestionHandler handler)
{
    InstalledQuestionHandler() = std::move(handler);
}

TChoice AskYesNoCancel(QWidget* parent, const QString& text)
{
    if (InstalledChoiceHandler())
        return InstalledChoiceHandler()(parent, text);
    return AskInBox(parent, text, true);
}

void SetChoiceHandler(ChoiceHandler handler)
{
    InstalledChoiceHandler() = std::move(handler);
}

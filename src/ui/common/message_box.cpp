/*
 * Funnels every program message and question through three replaceable handlers kept in
 * function-local statics; when a handler is empty, a real modal QMessageBox runs instead. Failures
 * and notices differ only in their icon. Questions build their own buttons with translated
 * captions instead of using standard buttons.
 */
#include "ui/common/message_box.h"

#include "ui/common/text_convert.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Each handler lives in a function-local static, so it exists from its first use, whichever file
// installs or reads it first.
MessageHandler& InstalledHandler()
{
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

void Show(QWidget* parent, const QString& text, TMessageKind kind)
{
    // An installed handler takes both kinds of message; the kind matters only for the real box.
    if (InstalledHandler()) {
        InstalledHandler()(parent, text);
        return;
    }
    // exec blocks in a nested event loop until the box is closed, and the returned unique_ptr
    // destroys the box at the end of the statement.
    MakeMessageBox(parent, text, kind)->exec();
}
} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, TMessageKind kind)
{
    // Failure gets the warning icon and every other kind the information icon.
    const QMessageBox::Icon icon = kind == TMessageKind::Failure ? QMessageBox::Warning : QMessageBox::Information;
    return std::make_unique<QMessageBox>(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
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
    InstalledHandler() = std::move(handler);
}

bool AskYesNo(QWidget* parent, const QString& text)
{
    if (InstalledQuestionHandler())
        return InstalledQuestionHandler()(parent, text);
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(Tr3("Так", "Да", "Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(Tr3("Ні", "Нет", "No"), QMessageBox::NoRole);
    // Enter and Esc both answer No, so only an explicit click on Yes returns true.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void SetQuestionHandler(QuestionHandler handler)
{
    InstalledQuestionHandler() = std::move(handler);
}

TChoice AskYesNoCancel(QWidget* parent, const QString& text)
{
    if (InstalledChoiceHandler())
        return InstalledChoiceHandler()(parent, text);
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(Tr3("Так", "Да", "Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(Tr3("Ні", "Нет", "No"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(Tr3("Скасувати", "Отмена", "Cancel"), QMessageBox::RejectRole);
    // Enter gives Yes and Esc gives Cancel; any outcome other than the yes or no button maps to
    // Cancel.
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == yes ? TChoice::Yes : box.clickedButton() == no ? TChoice::No : TChoice::Cancel;
}

void SetChoiceHandler(ChoiceHandler handler)
{
    InstalledChoiceHandler() = std::move(handler);
}

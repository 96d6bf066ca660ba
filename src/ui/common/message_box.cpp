#include "ui/common/message_box.h"

#include "ui/common/text_convert.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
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
} // namespace

void ShowMessage(QWidget* parent, const QString& text)
{
    if (InstalledHandler()) {
        InstalledHandler()(parent, text);
        return;
    }
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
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
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void SetQuestionHandler(QuestionHandler handler)
{
    InstalledQuestionHandler() = std::move(handler);
}

#include "ui/common/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageHandler& InstalledHandler()
{
    static MessageHandler handler;
    return handler;
}

void Show(QWidget* parent, const QString& text, TMessageKind kind)
{
    if (InstalledHandler()) {
        InstalledHandler()(parent, text);
        return;
    }
    MakeMessageBox(parent, text, kind)->exec();
}
} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, TMessageKind kind)
{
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

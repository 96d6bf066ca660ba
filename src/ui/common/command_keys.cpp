/*
 * An application-wide event filter claims a command's shortcut at the ShortcutOverride stage, so a
 * focused text field does not consume those keys as editing. The filter is a child of the action,
 * so it is deleted with it; the window is held through a QPointer because it may be destroyed
 * first.
 */
#include "ui/common/command_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {
class TCommandKeys : public QObject {
  public:
    TCommandKeys(QAction& command, QWidget& window) : QObject(&command), Command(command), Window(&window)
    {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The keys are claimed only while the window still exists, is active and the command is
        // enabled; otherwise the field handles them as usual.
        if (event->type() != QEvent::ShortcutOverride || !Window || !Window->isActiveWindow() ||
            !Command.isEnabled())
            return QObject::eventFilter(watched, event);
        // The whole combination, modifiers included, is compared against each of the action's
        // shortcuts.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        if (!Command.shortcuts().contains(pressed))
            return QObject::eventFilter(watched, event);
        // Not accepted: the keys are the command's shortcut, not editing for the field.
        event->ignore();
        return true;
    }

  private:
    QAction& Command;
    QPointer<QWidget> Window;
};
} // namespace

void KeepKeysFromTextFields(QAction& command, QWidget& window)
{
    new TCommandKeys(command, window);
}

/*
 * Creates a parented action carrying an object name, shortcut and status tip; the tooltip falls
 * back to the caption when no hint is given.
 */
#include "ui/common/named_action.h"

QAction* MakeAction(QObject* parent, const QString& name, const QString& caption, const QKeySequence& shortcut,
                    const QString& hint)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setStatusTip(hint);
    action->setToolTip(hint.isEmpty() ? caption : hint);
    return action;
}

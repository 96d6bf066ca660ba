#pragma once
// The window's commands are actions found by their object names (tests, the toolbar, the menus): one way
// of making them.
#include <QAction>
#include <QKeySequence>
#include <QString>

// An action named `name` with its caption, keys and hint (the status-bar text and the tooltip; the
// caption when there is no hint).
QAction* MakeAction(QObject* parent, const QString& name, const QString& caption, const QKeySequence& shortcut,
                    const QString& hint = QString());

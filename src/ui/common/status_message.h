#pragma once
// What needs no answer goes to the main window's status bar instead of a modal box: a change made, a
// file saved, and what a long step is doing while it runs.
#include <QString>

#include <functional>

class QWidget;

// On the status bar of the main window that holds widget, for a while.
void ShowStatus(QWidget* widget, const QString& text);
// Said before a step that keeps the window busy, and painted at once: the step blocks the event loop.
void ShowBusyStatus(QWidget* widget, const QString& text);

// Told of every status message as well (tests record them); an empty observer stops it.
void SetStatusObserver(std::function<void(const QString& text)> observer);

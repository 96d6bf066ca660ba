/*
 * Routes status texts to the status bar of the nearest QMainWindow up the window chain, and to an
 * optional observer held in a function-local static.
 */
#include "ui/common/status_message.h"

#include <QMainWindow>
#include <QStatusBar>

namespace {
// Long enough to read a sentence twice; the next message replaces it earlier.
constexpr int ShownMilliseconds = 15000;

std::function<void(const QString&)>& Observer()
{
    static std::function<void(const QString&)> observer;
    return observer;
}

QStatusBar* StatusBarOf(QWidget* widget)
{
    // Walks from the widget's window through each parent's window, so a dialog owned by the main
    // window still finds that window's status bar.
    for (QWidget* window = widget ? widget->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        if (auto* main = qobject_cast<QMainWindow*>(window))
            return main->statusBar();
    return nullptr;
}
} // namespace

void SetStatusObserver(std::function<void(const QString& text)> observer)
{
    Observer() = std::move(observer);
}

void ShowStatus(QWidget* widget, const QString& text)
{
    // Empty texts are not reported to the observer, though they still clear the bar.
    if (Observer() && !text.isEmpty())
        Observer()(text);
    if (QStatusBar* bar = StatusBarOf(widget))
        bar->showMessage(text, ShownMilliseconds);
}

void ShowBusyStatus(QWidget* widget, const QString& text)
{
    if (Observer())
        Observer()(text);
    if (QStatusBar* bar = StatusBarOf(widget)) {
        bar->showMessage(text);
        bar->repaint();
    }
}

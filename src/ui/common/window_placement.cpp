/*
 * Centres windows over a visible reference or in the available area of its screen, and estimates
 * how wide a title bar must be from the application font in bold.
 */
#include "ui/common/window_placement.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
void MoveCentreTo(QWidget* window, const QPoint& centre)
{
    // adjustSize runs first so that centring uses the final size; frameGeometry includes the
    // window decorations.
    window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(centre);
    window->move(frame.topLeft());
}

QScreen* ScreenOf(const QWidget* reference)
{
    QScreen* screen = reference != nullptr ? reference->screen() : nullptr;
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}
} // namespace

void CentreOnScreenOf(QWidget* window, const QWidget* reference)
{
    if (QScreen* screen = ScreenOf(reference))
        MoveCentreTo(window, screen->availableGeometry().center());
}

void CentreOver(QWidget* window, const QWidget* reference)
{
    // A hidden reference gives no useful place, so the window goes to the middle of that
    // reference's screen instead.
    if (reference != nullptr && reference->isVisible())
        MoveCentreTo(window, reference->frameGeometry().center());
    else
        CentreOnScreenOf(window, reference);
}

int TitleRoom(const QWidget& window)
{
    // The icon and the minimise, maximise and close buttons of a usual title bar.
    constexpr int kTitleBarFrame = 120;
    QFont font = QGuiApplication::font();
    font.setBold(true);
    QString title = window.windowTitle();
    if (!QGuiApplication::applicationDisplayName().isEmpty())
        title += QStringLiteral(" \u2014 ") + QGuiApplication::applicationDisplayName();
    // Example: a title 200 pixels wide in the bold font gives a width of 320.
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarFrame;
}

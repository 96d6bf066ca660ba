/*
 * Reorders Tab focus across panels: it walks the window's existing focus chain once, collects the
 * tab-focusable widgets panel by panel in chain order, then links them pairwise with setTabOrder.
 */
#include "ui/common/focus_order.h"

#include <QWidget>

namespace {
// The window's focus chain, from the window itself round to it again.
QList<QWidget*> FocusChain(QWidget& window)
{
    QList<QWidget*> chain;
    for (QWidget* next = window.nextInFocusChain(); next && next != &window; next = next->nextInFocusChain())
        chain << next;
    return chain;
}
} // namespace

void ChainFocusByPanels(const QList<QWidget*>& panels)
{
    if (panels.isEmpty())
        return;
    const QList<QWidget*> chain = FocusChain(*panels.constFirst()->window());
    QList<QWidget*> ordered;
    // A widget inside nested panels is listed only under the first panel that holds it, because of
    // the contains check.
    for (const QWidget* panel : panels)
        for (QWidget* widget : chain)
            if ((widget->focusPolicy() & Qt::TabFocus) && panel->isAncestorOf(widget) && !ordered.contains(widget))
                ordered << widget;
    for (qsizetype k = 1; k < ordered.size(); ++k)
        QWidget::setTabOrder(ordered[k - 1], ordered[k]);
}

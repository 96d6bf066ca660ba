#pragma once
// Tab follows a window's panels as they read (a column of fields, then the panel beside it), where the
// order the widgets were made in says otherwise.
#include <QList>

class QWidget;

// The panels' widgets that take the focus by Tab, chained panel after panel; within a panel they keep
// their order.
void ChainFocusByPanels(const QList<QWidget*>& panels);

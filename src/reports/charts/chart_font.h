#pragma once
// The one typeface of the charts, in the window and in the report alike.
#include <QFont>

QFont ChartFont(int pixels);

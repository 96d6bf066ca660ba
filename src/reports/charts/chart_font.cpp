/*
 * Builds the charts' font by family name, sized in pixels rather than points.
 */
#include "reports/charts/chart_font.h"

using namespace Qt::StringLiterals;

QFont ChartFont(int pixels)
{
    QFont font(u"Arial"_s);
    font.setPixelSize(pixels);
    return font;
}

/*
 * Paints the conformity picture onto any QPainter. AxisRange picks the stretch of values shown,
 * and the density is sampled at evenly spaced points over it to find its peak. TPlot maps values
 * and densities into the frame that is left above three rows of labels. The area inside the limits
 * and the tails beyond each limit are filled first, then the curve and the axis line are drawn
 * over them. DrawMark then adds a labelled vertical line for each finite limit, for each
 * acceptance bound that differs from its limit, and for the measured value, with the painter's
 * state saved and restored around it all.
 */
#include "ui/conformity/conformity_picture.h"

#include "montecarlo/gum_density.h"
#include "qt/text_convert.h"
#include "text/number_format.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Each curve and each filled area is built from Samples + 1 points spread evenly over its stretch.
constexpr int Samples = 400;
const QColor CurveColour(0x1f, 0x4e, 0x8c);
const QColor InsideColour(0x6a, 0xb0, 0x4c, 90);
const QColor OutsideColour(0xd0, 0x30, 0x30, 150);
const QColor LimitColour(0xa0, 0x10, 0x10);
const QColor AcceptanceColour(0x2e, 0x7d, 0x32);

// The stretch of the axis drawn: the bulk of the density (wider for few degrees of freedom) and every
// finite limit and acceptance bound, with a margin.
TInterval AxisRange(const TConformityPicture& picture)
{
    const TGumResult& gum = picture.Gum;
    // The half-width is the larger of 4 standard uncertainties and 1.4 expanded uncertainties:
    // with u = 0.5 and k = 2, 4u = 2 beats 1.4, but with k = 4 (few degrees of freedom) 1.4·4·0.5
    // = 2.8 wins.
    const double spread = std::max(4 * gum.StdUncertainty, 1.4 * gum.CoverageFactor * gum.StdUncertainty);
    double low = gum.Value - spread;
    double high = gum.Value + spread;
    // isfinite skips infinite bounds (a side without a limit), so they never stretch the axis.
    for (const double bound : {picture.Limits.Low, picture.Limits.High, picture.Acceptance.Low, picture.Acceptance.High})
        if (std::isfinite(bound)) {
            low = std::min(low, bound);
            high = std::max(high, bound);
        }
    // Adds 8% of the width on each side: a stretch from 8 to 12 becomes 7.68 to 12.32.
    const double margin = 0.08 * (high - low);
    return {low - margin, high + margin};
}

// The interval is closed, so a value lying exactly on either end counts as within.
bool Within(double x, const TInterval& interval)
{
    return x >= interval.Low && x <= interval.High;
}

// X runs from the frame's left edge across its width over Range, and Y rises from the frame's
// bottom, with Peak reaching the top edge; Peak must be positive and Range non-empty before either
// is used.
struct TPlot {
    QRectF Frame;
    TInterval Range;
    double Peak;
    double X(double value) const { return Frame.left() + (value - Range.Low) / (Range.High - Range.Low) * Frame.width(); }
    double Y(double density) const { return Frame.bottom() - density / Peak * Frame.height(); }
};

// The region under the curve between a and b, closed along the axis.
QPainterPath AreaBetween(const TPlot& plot, const TGumResult& gum, double a, double b)
{
    // The path starts on the axis under a, follows the density and returns to the axis under b, so
    // fillPath shades only the region under the curve.
    QPainterPath path(QPointF(plot.X(a), plot.Frame.bottom()));
    for (int i = 0; i <= Samples; ++i) {
        const double x = a + (b - a) * i / Samples;
        path.lineTo(plot.X(x), plot.Y(GumDensity(gum, x)));
    }
    path.lineTo(plot.X(b), plot.Frame.bottom());
    path.closeSubpath();
    return path;
}

void DrawMark(QPainter& painter, const TPlot& plot, double value, const QString& label, const QColor& colour,
              Qt::PenStyle style, double row)
{
    // A side without a limit carries an infinite value and gets neither a line nor a label.
    if (!std::isfinite(value))
        return;
    const double x = plot.X(value);
    painter.setPen(QPen(colour, 1.6, style));
    painter.drawLine(QPointF(x, plot.Frame.top()), QPointF(x, plot.Frame.bottom() + 4));
    const QFontMetricsF metrics(painter.font());
    const QString text = label + u" = "_s + ToQt(FormatNumber(value));
    const double width = metrics.horizontalAdvance(text);
    const double left = std::clamp(x - width / 2, plot.Frame.left() - 4, plot.Frame.right() + 4 - width);
    // row picks the label line below the axis: row 0 sits just under the tick, and each further
    // row is one font height lower.
    painter.drawText(QPointF(left, plot.Frame.bottom() + 4 + metrics.ascent() + row * metrics.height()), text);
}
} // namespace

void PaintConformityPicture(QPainter& painter, const QRectF& area, const TConformityPicture& picture)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font());
    const TGumResult& gum = picture.Gum;
    // Takes 8 pixels off each side, 6 off the top, and three label rows plus 8 off the bottom;
    // Peak starts at 0 and is found by the loop below.
    TPlot plot{area.adjusted(8, 6, -8, -(3 * metrics.height() + 8)), AxisRange(picture), 0};
    for (int i = 0; i <= Samples; ++i)
        plot.Peak = std::max(plot.Peak, GumDensity(gum, plot.Range.Low + (plot.Range.High - plot.Range.Low) * i / Samples));
    // The negated comparison also catches a NaN peak, so a density that is zero or NaN everywhere,
    // or an area too small for a frame, draws nothing.
    if (!(plot.Peak > 0) || plot.Frame.width() <= 0 || plot.Frame.height() <= 0) {
        painter.restore();
        return;
    }
    // Adds 8% headroom so the top of the curve stays below the frame's top edge.
    plot.Peak *= 1.08;

    // Inside the limits and outside them, each filled under the curve.
    const double insideLow = std::max(plot.Range.Low, picture.Limits.Low);
    const double insideHigh = std::min(plot.Range.High, picture.Limits.High);
    painter.setPen(Qt::NoPen);
    if (insideLow < insideHigh)
        painter.fillPath(AreaBetween(plot, gum, insideLow, insideHigh), InsideColour);
    // Each tail is shaded only when its limit lies in the axis range; a finite limit always does,
    // since AxisRange includes it, and an infinite one never does.
    if (Within(picture.Limits.Low, plot.Range))
        painter.fillPath(AreaBetween(plot, gum, plot.Range.Low, picture.Limits.Low), OutsideColour);
    if (Within(picture.Limits.High, plot.Range))
        painter.fillPath(AreaBetween(plot, gum, picture.Limits.High, plot.Range.High), OutsideColour);

    QPainterPath curve;
    for (int i = 0; i <= Samples; ++i) {
        const double x = plot.Range.Low + (plot.Range.High - plot.Range.Low) * i / Samples;
        const QPointF point(plot.X(x), plot.Y(GumDensity(gum, x)));
        // The first point opens the path and the rest extend it, so the curve stays an open line
        // and is not closed down to the axis.
        i == 0 ? curve.moveTo(point) : curve.lineTo(point);
    }
    painter.setPen(QPen(CurveColour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.Frame.bottomLeft(), plot.Frame.bottomRight());

    // Limits on the first row of labels, the acceptance interval (where a guard band moves it) on the
    // second, the measured value on the third.
    DrawMark(painter, plot, picture.Limits.Low, u"T_L"_s, LimitColour, Qt::SolidLine, 0);
    DrawMark(painter, plot, picture.Limits.High, u"T_U"_s, LimitColour, Qt::SolidLine, 0);
    // An acceptance bound equal to its limit (no guard band on that side) is not drawn a second
    // time.
    if (picture.Acceptance.Low != picture.Limits.Low)
        DrawMark(painter, plot, picture.Acceptance.Low, u"A_L"_s, AcceptanceColour, Qt::DashLine, 1);
    if (picture.Acceptance.High != picture.Limits.High)
        DrawMark(painter, plot, picture.Acceptance.High, u"A_U"_s, AcceptanceColour, Qt::DashLine, 1);
    DrawMark(painter, plot, gum.Value, u"y"_s, CurveColour, Qt::DotLine, 2);
    painter.restore();
}

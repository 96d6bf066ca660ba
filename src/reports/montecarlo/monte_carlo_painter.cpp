/*
 * Paints a laid-out Monte Carlo chart and wraps it as a report drawing. The plot rectangle is
 * sized from the font's metrics. Room is kept on the left for the rotated y title and the widest y
 * number. Below the plot go the x numbers, the x title and the legend rows. The grid, bars, GUM
 * curve and interval lines are drawn clipped to the plot, then the frame, numbers, titles and
 * legend. The outer save and restore leave the caller's painter state as it was.
 */
#include "reports/montecarlo/monte_carlo_painter.h"

#include "reports/charts/chart_font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr double kMargin = 6;
constexpr double kTick = 4;
constexpr double kGap = 3;
constexpr int kFontPixels = 11;
constexpr double kSwatch = 22; // a legend entry's sample line or box
constexpr double kEntryGap = 14;
// Screen pixels per millimetre, at 96 pixels per 25.4 mm.
constexpr double kPixelsPerMm = 96 / 25.4;
const QColor kBars(170, 200, 235);
const QColor kBarsBorder(90, 130, 190);
const QColor kGumColour(200, 30, 30);
const QColor kGridColour(225, 225, 225);

// The GUM interval's red matches the GUM density curve's colour. Shortest, and any unlisted value,
// get the green dotted pen.
QPen IntervalPen(TChartInterval kind)
{
    switch (kind) {
    case TChartInterval::Gum:
        return QPen(kGumColour, 1.5, Qt::DashLine);
    case TChartInterval::Symmetric:
        return QPen(QColor(20, 60, 160), 1.5);
    case TChartInterval::Shortest:
        break;
    }
    return QPen(QColor(20, 140, 60), 1.5, Qt::DotLine);
}

struct LegendEntry {
    QString Name;
    QPen Pen;
    bool Box = false; // a filled box (the histogram) rather than a line
};

// The histogram entry comes first and is always present. The GUM density entry appears only when
// there is a curve, and the intervals follow in the chart's order.
std::vector<LegendEntry> LegendOf(const TMonteCarloChart& chart)
{
    std::vector<LegendEntry> entries = {{chart.HistogramName, QPen(kBarsBorder, 1), true}};
    if (!chart.GumDensity.empty())
        entries.push_back({chart.GumDensityName, QPen(kGumColour, 2)});
    for (const auto& mark : chart.Intervals)
        entries.push_back({mark.Name, IntervalPen(mark.Kind)});
    return entries;
}

// Where each entry starts, in rows as wide as width allows.
std::vector<QPointF> LegendPlaces(const std::vector<LegendEntry>& entries, const QFontMetricsF& metrics, double width)
{
    std::vector<QPointF> places;
    double x = 0;
    double row = 0;
    for (const auto& entry : entries) {
        const double entryWidth = kSwatch + kGap + metrics.horizontalAdvance(entry.Name);
        if (x > 0 && x + entryWidth > width) {
            x = 0;
            row += metrics.lineSpacing();
        }
        places.emplace_back(x, row);
        x += entryWidth + kEntryGap;
    }
    return places;
}

} // namespace

void PaintMonteCarloChart(QPainter& painter, const TMonteCarloChart& chart, const QSizeF& size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(), size), Qt::white);
    const QFont font = ChartFont(kFontPixels);
    const QFontMetricsF metrics(font);
    const double line = metrics.lineSpacing();
    painter.setFont(font);

    const std::vector<LegendEntry> legend = LegendOf(chart);
    const double legendWidth = size.width() - 2 * kMargin;
    const std::vector<QPointF> places = LegendPlaces(legend, metrics, legendWidth);
    // The height is the last row's offset plus one line. Since LegendOf always yields the
    // histogram entry, there is at least one row.
    const double legendHeight = places.empty() ? 0 : places.back().y() + line;

    double yNumbers = 0;
    for (const QString& text : chart.Y.Texts)
        yNumbers = std::max(yNumbers, metrics.horizontalAdvance(text));
    const double lastX = chart.X.Texts.empty() ? 0 : metrics.horizontalAdvance(chart.X.Texts.back());
    // From the left: margin, the rotated title's line, a gap, the widest y number, then the tick.
    const double left = kMargin + line + kGap + yNumbers + kTick;
    // Half of the last x number is kept free so that its centred text fits inside the frame. The
    // max keeps the plot at least one pixel wide in a small frame.
    const double right = std::max(left + 1, size.width() - kMargin - lastX / 2);
    // Half a line lets the top y number stand centred on the top edge. When there is a y shift, a
    // full line plus a gap makes room for it above the plot.
    const double top = kMargin + (chart.Y.Shift.isEmpty() ? line / 2 : line + kGap);
    // Below the plot are reserved the tick, the x numbers, the x title and the legend, each with
    // its gap.
    const double bottom = std::max(top + 1, size.height() - kMargin - legendHeight - kGap - 2 * line - kTick - kGap);
    const QRectF plot(QPointF(left, top), QPointF(right, bottom));
    const auto X = [&](double v) { return left + (v - chart.X.Low) / (chart.X.High - chart.X.Low) * plot.width(); };
    const auto Y = [&](double d) { return bottom - (d - chart.Y.Low) / (chart.Y.High - chart.Y.Low) * plot.height(); };

    // Grid, then what the chart shows, clipped to the plot, then the frame over it.
    painter.setPen(QPen(kGridColour, 1));
    for (const double tick : chart.X.Ticks)
        painter.drawLine(QPointF(X(tick), top), QPointF(X(tick), bottom));
    for (const double tick : chart.Y.Ticks)
        painter.drawLine(QPointF(left, Y(tick)), QPointF(right, Y(tick)));
    painter.save();
    // Clipping keeps bins, curve points and interval lines outside the axes' ranges off the
    // margins. The inner restore lifts the clip before the frame is drawn.
    painter.setClipRect(plot);
    if (!chart.Densities.empty()) {
        // The outline starts on the baseline at the first edge, rises to each bin's height and
        // runs across it, then falls back to the baseline after the last bin. It uses edge
        // Densities.size(), which exists because the layout makes at most one density per pair of
        // edges.
        QPainterPath steps(QPointF(X(chart.Edges.front()), bottom));
        for (size_t b = 0; b < chart.Densities.size(); ++b) {
            steps.lineTo(X(chart.Edges[b]), Y(chart.Densities[b]));
            steps.lineTo(X(chart.Edges[b + 1]), Y(chart.Densities[b]));
        }
        steps.lineTo(X(chart.Edges[chart.Densities.size()]), bottom);
        steps.closeSubpath();
        painter.setPen(QPen(kBarsBorder, 1));
        painter.setBrush(kBars);
        painter.drawPath(steps);
        painter.setBrush(Qt::NoBrush);
    }
    if (!chart.GumDensity.empty()) {
        QPolygonF curve;
        for (const QPointF& point : chart.GumDensity)
            curve << QPointF(X(point.x()), Y(point.y()));
        painter.setPen(QPen(kGumColour, 2));
        painter.drawPolyline(curve);
    }
    for (const auto& mark : chart.Intervals) {
        painter.setPen(IntervalPen(mark.Kind));
        for (const double end : {mark.Ends.Low, mark.Ends.High})
            painter.drawLine(QPointF(X(end), top), QPointF(X(end), bottom));
    }
    painter.restore();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(plot);

    // The numbers, the titles and the shifts.
    for (size_t i = 0; i < chart.X.Ticks.size(); ++i) {
        const double x = X(chart.X.Ticks[i]);
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + kTick));
        // A 120-pixel box centred on the tick holds the number, so numbers up to that width stay
        // centred.
        painter.drawText(QRectF(x - 60, bottom + kTick, 120, line), Qt::AlignHCenter | Qt::AlignTop, chart.X.Texts[i]);
    }
    for (size_t i = 0; i < chart.Y.Ticks.size(); ++i) {
        const double y = Y(chart.Y.Ticks[i]);
        painter.drawLine(QPointF(left - kTick, y), QPointF(left, y));
        // The box is as wide as the widest y number, so all the numbers line up on the right, next
        // to the tick.
        painter.drawText(QRectF(left - kTick - kGap - yNumbers - 1, y - line / 2, yNumbers + 1, line),
                         Qt::AlignRight | Qt::AlignVCenter, chart.Y.Texts[i]);
    }
    const QRectF titleLine(left, bottom + kTick + line + kGap, plot.width(), line);
    const double shiftWidth = metrics.horizontalAdvance(chart.X.Shift);
    const double titleWidth = metrics.horizontalAdvance(chart.XTitle);
    // Centred under the plot unless the shift at its right end would touch it.
    const bool centred = titleWidth / 2 + shiftWidth + 2 * kGap <= plot.width() / 2;
    painter.drawText(titleLine, (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop, chart.XTitle);
    painter.drawText(titleLine, Qt::AlignRight | Qt::AlignTop, chart.X.Shift);
    painter.drawText(QRectF(left, kMargin, plot.width(), line), Qt::AlignLeft | Qt::AlignTop, chart.Y.Shift);
    painter.save();
    // Moving the origin to the left margin at the plot's bottom and turning by −90° makes the text
    // run upward. A box as long as the plot's height then centres the title along the y axis.
    painter.translate(kMargin, bottom);
    painter.rotate(-90);
    painter.drawText(QRectF(0, 0, plot.height(), line), Qt::AlignHCenter | Qt::AlignTop, chart.YTitle);
    painter.restore();

    // The legend, a row or more under the axis's title.
    const QPointF origin(kMargin, size.height() - kMargin - legendHeight);
    for (size_t i = 0; i < legend.size(); ++i) {
        const QPointF at = origin + places[i];
        const double middle = at.y() + line / 2;
        painter.setPen(legend[i].Pen);
        if (legend[i].Box) {
            painter.setBrush(kBars);
            // A box 8 pixels high, centred on the text line's middle.
            painter.drawRect(QRectF(at.x(), middle - 4, kSwatch, 8));
            painter.setBrush(Qt::NoBrush);
        }
        else {
            painter.drawLine(QPointF(at.x(), middle), QPointF(at.x() + kSwatch, middle));
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(at.x() + kSwatch + kGap, at.y(), legendWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                         legend[i].Name);
    }
    painter.restore();
}

std::shared_ptr<const TReportDrawing> MonteCarloDrawing(const TMonteCarloChart& chart, const QSizeF& frameMm)
{
    auto drawing = std::make_shared<TReportDrawing>();
    // For example, a frame 150 mm wide becomes about 567 pixels.
    drawing->Size = frameMm * kPixelsPerMm;
    // The lambda holds its own copy of the chart, so the drawing does not depend on the caller's
    // chart after this returns.
    drawing->Paint = [chart, size = drawing->Size](QPainter& painter) { PaintMonteCarloChart(painter, chart, size); };
    return drawing;
}

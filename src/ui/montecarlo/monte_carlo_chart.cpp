/*
 * Builds a Qt Charts picture of a Monte Carlo result: the histogram counts become a stepped
 * density outline filled as an area, the GUM density is sampled over the same range, and each
 * interval becomes a pair of vertical lines. FillMonteCarloChart first empties the chart, then
 * picks one horizontal shift from the joint range of the histogram and the GUM interval and passes
 * every abscissa through it. Only after all series exist are the two value axes added and attached
 * to each series. MonteCarloChartImage runs the same fill on an off-screen view and renders its
 * scene onto a white image.
 */
#include "ui/montecarlo/monte_carlo_chart.h"

#include "montecarlo/gum_density.h"
#include "qt/text_convert.h"
#include "text/editing_number.h"
#include "text/uncertainty_digits.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The GUM density is sampled at DensityPoints + 1 evenly spaced abscissas, both ends of the range
// included.
constexpr int DensityPoints = 200;

// The values the horizontal axis shows: (y − Offset) / Scale. Far from zero compared with the span of
// the picture, plain numbers would print alike ("120", "120", "120.01"); then the axis counts from a
// round offset in a power of ten, both named in its title ("×10⁻³ + 1234567.8"), as plotting
// programs do.
struct TAxisShift {
    double Offset = 0;
    double Scale = 1;
    QString Title;

    // Example: with Offset 1234567.80 and Scale 0.001, y = 1234567.86 is drawn at 60.
    double operator()(double y) const { return (y - Offset) / Scale; }
};

// Converts each decimal digit through digitValue into an index of the superscript string, with a
// superscript minus in front for negative numbers.
QString Superscript(int number)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text = number < 0 ? QStringLiteral("⁻") : QString();
    for (const QChar c : QString::number(std::abs(number)))
        text += digits[c.digitValue()];
    return text;
}

TAxisShift AxisShiftFor(double low, double high)
{
    const double span = high - low;
    // The identity shift, with no title, is kept unless the larger end is at least a thousand
    // spans from zero; a zero, negative or NaN span also falls here because the comparison is
    // written as !(span > 0).
    if (!(span > 0) || std::max(std::fabs(low), std::fabs(high)) < 1000 * span)
        return {};
    // Example: low 1234567.80, high 1234567.86, span 0.06; log10 gives −1.22, floor −2, exponent
    // −3, so ticks run from 0 to 60 in units of 10⁻³.
    const int exponent = static_cast<int>(std::floor(std::log10(span))) - 1; // tick labels of two digits
    TAxisShift shift;
    shift.Scale = std::pow(10.0, exponent);
    // For exponent −3 the offset prints with 2 decimals, enough for a multiple of 10⁻² such as
    // 1234567.80.
    const int offsetDecimals = std::max(0, -exponent - 1);
    // Rounds low down to a multiple of ten scale units, so the shifted low end lies in [0, 10).
    shift.Offset = std::floor(low / (shift.Scale * 10)) * shift.Scale * 10;
    shift.Title = u"×10"_s + Superscript(exponent) + u" + "_s +
                  ToQt(WithRegionalDecimal(RoundedDecimalText(shift.Offset, offsetDecimals)));
    return shift;
}


// A vertical line at x from 0 to height; the second line of a pair keeps out of the legend.
void AddMark(QChart& chart, double x, double height, const QString& name, const QPen& pen, bool inLegend)
{
    auto* line = new QLineSeries(&chart);
    line->setName(name);
    line->setPen(pen);
    line->append(x, 0);
    line->append(x, height);
    chart.addSeries(line);
    // Hiding the second line's marker leaves one legend entry for the pair, since both lines carry
    // the same name and pen.
    if (!inLegend)
        for (QLegendMarker* marker : chart.legend()->markers(line))
            marker->setVisible(false);
}

void AddInterval(QChart& chart, const TAxisShift& x, const TInterval& interval, double height, const QString& name,
                 const QPen& pen)
{
    // The low line carries the legend entry; both lines are mapped through the same shift as the
    // histogram.
    AddMark(chart, x(interval.Low), height, name, pen, true);
    AddMark(chart, x(interval.High), height, name, pen, false);
}

} // namespace

void ClearMonteCarloChart(QChart& chart)
{
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes())
        chart.removeAxis(axis);
}

// The captions follow the language flag, like the report texts drawn beside the picture.
void FillMonteCarloChart(QChart& chart, const TMonteCarloResult& result)
{
    ClearMonteCarloChart(chart);

    const THistogram& histogram = result.Sample.Histogram;
    // Only trials that did not fail count as the sample, so each bar's height is count / (valid ·
    // width): 50 counts of 1000 valid trials in a bin 0.01 wide give a density of 5.
    const double valid = static_cast<double>(result.Trials - result.FailedTrials);
    // Edges must be non-empty and at least one longer than Counts, since bin b reads Edges[b] and
    // Edges[b + 1].
    double low = histogram.Edges.front();
    double high = histogram.Edges.back();
    // The range is widened to the GUM interval so its lines and the density tails stay inside the
    // axis.
    if (result.Gum) {
        low = std::min(low, GumInterval(*result.Gum).Low);
        high = std::max(high, GumInterval(*result.Gum).High);
    }
    const TAxisShift X = AxisShiftFor(low, high);
    double top = 0;
    auto* steps = new QLineSeries(&chart);
    // The outline starts and ends at height zero so the filled area closes on the baseline.
    steps->append(X(histogram.Edges.front()), 0);
    for (size_t b = 0; b < histogram.Counts.size(); ++b) {
        const double width = histogram.Edges[b + 1] - histogram.Edges[b];
        // A zero-width bin is drawn at density 0 instead of dividing by zero.
        const double density = width > 0 ? histogram.Counts[b] / (valid * width) : 0.0;
        top = std::max(top, density);
        steps->append(X(histogram.Edges[b]), density);
        steps->append(X(histogram.Edges[b + 1]), density);
    }
    steps->append(X(histogram.Edges.back()), 0);
    // The area takes the step line as its upper edge; only the area is added to the chart, not the
    // line itself.
    auto* bars = new QAreaSeries(steps);
    bars->setName(Tr3("Гістограма Монте-Карло", "Гистограмма Монте-Карло", "Monte Carlo histogram"));
    bars->setColor(QColor(170, 200, 235));
    bars->setBorderColor(QColor(90, 130, 190));
    chart.addSeries(bars);

    std::optional<TInterval> gumInterval;
    if (result.Gum) {
        gumInterval = GumInterval(*result.Gum);
        auto* density = new QLineSeries(&chart);
        density->setName(Tr3("Щільність GUM", "Плотность GUM", "GUM density"));
        density->setPen(QPen(QColor(200, 30, 30), 2));
        for (int k = 0; k <= DensityPoints; ++k) {
            // The density is evaluated at unshifted values; only the abscissa goes through the
            // shift, so heights stay per unshifted unit.
            const double y = low + (high - low) * k / DensityPoints;
            const double value = GumDensity(*result.Gum, y);
            top = std::max(top, value);
            density->append(X(y), value);
        }
        chart.addSeries(density);
    }
    // The vertical axis reaches 5 % above the tallest of the bars and the density, or 1 when both
    // are zero, and every interval line is drawn to that height.
    const double height = top > 0 ? top * 1.05 : 1.0;
    if (gumInterval)
        AddInterval(chart, X, *gumInterval, height, Tr3("Інтервал GUM", "Интервал GUM", "GUM interval"),
                    QPen(QColor(200, 30, 30), 1.5, Qt::DashLine));
    AddInterval(chart, X, result.Sample.Symmetric, height,
                Tr3("Симетричний інтервал МК", "Симметричный интервал МК", "MC symmetric interval"),
                QPen(QColor(20, 60, 160), 1.5));
    AddInterval(chart, X, result.Sample.Shortest, height,
                Tr3("Найкоротший інтервал МК", "Кратчайший интервал МК", "MC shortest interval"),
                QPen(QColor(20, 140, 60), 1.5, Qt::DotLine));

    auto* x = new QValueAxis(&chart);
    // When low equals high the axis spans one shifted unit, so the range is never empty.
    x->setRange(X(low), high > low ? X(high) : X(low) + 1);
    x->setTickCount(7);
    x->setLabelFormat(QStringLiteral("%.5g"));
    x->setTitleText(X.Title);
    auto* y = new QValueAxis(&chart);
    y->setRange(0, height);
    y->setLabelFormat(QStringLiteral("%.3g"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    // This has to follow addAxis; it attaches every series added above, the interval lines
    // included, to both axes.
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    chart.legend()->setAlignment(Qt::AlignBottom);
}

QImage MonteCarloChartImage(const TMonteCarloResult& result, int width, int height)
{
    QChartView view;
    view.resize(width, height);
    view.setRenderHint(QPainter::Antialiasing);
    view.chart()->setBackgroundRoundness(0);
    FillMonteCarloChart(*view.chart(), result);
    view.chart()->resize(width, height);
    // The chart is laid out at the image size and the scene rendered from its origin onto a white
    // RGB32 image, so anything the chart leaves unpainted stays white.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view.scene()->render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
    return image;
}

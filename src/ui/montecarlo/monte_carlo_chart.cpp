#include "ui/montecarlo/monte_carlo_chart.h"

#include "montecarlo/gum_density.h"
#include "ui/common/text_convert.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

namespace {

constexpr int DensityPoints = 200;


// A vertical line at x from 0 to height; the second line of a pair keeps out of the legend.
void AddMark(QChart& chart, double x, double height, const QString& name, const QPen& pen, bool inLegend)
{
    auto* line = new QLineSeries(&chart);
    line->setName(name);
    line->setPen(pen);
    line->append(x, 0);
    line->append(x, height);
    chart.addSeries(line);
    if (!inLegend)
        for (QLegendMarker* marker : chart.legend()->markers(line))
            marker->setVisible(false);
}

void AddInterval(QChart& chart, const TInterval& interval, double height, const QString& name, const QPen& pen)
{
    AddMark(chart, interval.Low, height, name, pen, true);
    AddMark(chart, interval.High, height, name, pen, false);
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
    const double valid = static_cast<double>(result.Trials - result.FailedTrials);
    double low = histogram.Edges.front();
    double high = histogram.Edges.back();
    double top = 0;
    auto* steps = new QLineSeries(&chart);
    steps->append(low, 0);
    for (size_t b = 0; b < histogram.Counts.size(); ++b) {
        const double width = histogram.Edges[b + 1] - histogram.Edges[b];
        const double density = width > 0 ? histogram.Counts[b] / (valid * width) : 0.0;
        top = std::max(top, density);
        steps->append(histogram.Edges[b], density);
        steps->append(histogram.Edges[b + 1], density);
    }
    steps->append(high, 0);
    auto* bars = new QAreaSeries(steps);
    bars->setName(Tr3("Гістограма Монте-Карло", "Гистограмма Монте-Карло", "Monte Carlo histogram"));
    bars->setColor(QColor(170, 200, 235));
    bars->setBorderColor(QColor(90, 130, 190));
    chart.addSeries(bars);

    std::optional<TInterval> gumInterval;
    if (result.Gum) {
        gumInterval = GumInterval(*result.Gum);
        low = std::min(low, gumInterval->Low);
        high = std::max(high, gumInterval->High);
        auto* density = new QLineSeries(&chart);
        density->setName(Tr3("Щільність GUM", "Плотность GUM", "GUM density"));
        density->setPen(QPen(QColor(200, 30, 30), 2));
        for (int k = 0; k <= DensityPoints; ++k) {
            const double y = low + (high - low) * k / DensityPoints;
            const double value = GumDensity(*result.Gum, y);
            top = std::max(top, value);
            density->append(y, value);
        }
        chart.addSeries(density);
    }
    const double height = top > 0 ? top * 1.05 : 1.0;
    if (gumInterval)
        AddInterval(chart, *gumInterval, height, Tr3("Інтервал GUM", "Интервал GUM", "GUM interval"),
                    QPen(QColor(200, 30, 30), 1.5, Qt::DashLine));
    AddInterval(chart, result.Sample.Symmetric, height,
                Tr3("Симетричний інтервал МК", "Симметричный интервал МК", "MC symmetric interval"),
                QPen(QColor(20, 60, 160), 1.5));
    AddInterval(chart, result.Sample.Shortest, height,
                Tr3("Найкоротший інтервал МК", "Кратчайший интервал МК", "MC shortest interval"),
                QPen(QColor(20, 140, 60), 1.5, Qt::DotLine));

    auto* x = new QValueAxis(&chart);
    x->setRange(low, high > low ? high : low + 1);
    x->setTickCount(7);
    x->setLabelFormat(QStringLiteral("%.5g"));
    auto* y = new QValueAxis(&chart);
    y->setRange(0, height);
    y->setLabelFormat(QStringLiteral("%.3g"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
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
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view.scene()->render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
    return image;
}

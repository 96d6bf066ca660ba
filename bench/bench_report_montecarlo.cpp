// The Monte Carlo page's chart written into a PDF page: the Qt Charts picture it was (rendered to a
// 900 × 600 image and scaled into the frame, so the PDF held a raster) against the drawing now (the
// layout and our own painter, so the PDF holds lines and text). The file's size is the label.
#include "montecarlo/gum_density.h"
#include "reports/montecarlo/monte_carlo_painter.h"
#include "report_bench_support.h"

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QValueAxis>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QSizeF kFrameMm(135, 88);

// A normal output, 10⁶ trials in the histogram's 50 bins, and a GUM result that agrees with it.
TMonteCarloResult NormalResult()
{
    TMonteCarloResult result;
    result.Trials = 1000000;
    result.Sample = {120.04, 0.024, {119.992, 120.088}, {119.992, 120.088}, {}};
    const double low = 119.944;
    const double width = 0.192 / HistogramBins;
    for (int b = 0; b <= HistogramBins; ++b)
        result.Sample.Histogram.Edges.push_back(low + b * width);
    for (int b = 0; b < HistogramBins; ++b) {
        const double z = (low + (b + 0.5) * width - 120.04) / 0.024;
        result.Sample.Histogram.Counts.push_back(std::llround(1e6 * width / 0.024 * std::exp(-z * z / 2) / 2.5066));
    }
    result.Gum = TGumResult{120.04, 0.024, 2};
    return result;
}

// The chart as Qt Charts drew it: the histogram as an area under steps, the density and the six ends.
QImage ChartImageBefore(const TMonteCarloResult& result)
{
    QChart chart;
    chart.resize(900, 600);
    const THistogram& histogram = result.Sample.Histogram;
    auto* steps = new QLineSeries;
    for (size_t b = 0; b < histogram.Counts.size(); ++b) {
        const double density = histogram.Counts[b] / (1e6 * (histogram.Edges[b + 1] - histogram.Edges[b]));
        steps->append(histogram.Edges[b], density);
        steps->append(histogram.Edges[b + 1], density);
    }
    chart.addSeries(new QAreaSeries(steps));
    auto* density = new QLineSeries;
    for (int k = 0; k <= 200; ++k) {
        const double y = histogram.Edges.front() + (histogram.Edges.back() - histogram.Edges.front()) * k / 200;
        density->append(y, GumDensity(*result.Gum, y));
    }
    chart.addSeries(density);
    for (const TInterval& interval : {GumInterval(*result.Gum), result.Sample.Symmetric, result.Sample.Shortest})
        for (const double end : {interval.Low, interval.High}) {
            auto* line = new QLineSeries;
            line->append(end, 0);
            line->append(end, 18);
            chart.addSeries(line);
        }
    chart.createDefaultAxes();
    QGraphicsScene scene;
    scene.addItem(&chart);
    QImage image(900, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(0, 0, 900, 600), QRectF(0, 0, 900, 600));
    painter.end();
    scene.removeItem(&chart);
    return image;
}

// One landscape A4 page with the chart in its frame; paint draws it into the frame's rectangle.
void WritePage(benchmark::State& state, const QString& path, const std::function<void(QPainter&, const QRectF&)>& paint)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setResolution(1200);
    QPainter painter(&writer);
    const double dotsPerMm = 1200 / 25.4;
    paint(painter, QRectF(QPointF(10, 40) * dotsPerMm, kFrameMm * dotsPerMm));
    painter.end();
    state.SetLabel(std::to_string(QFileInfo(path).size() / 1024) + " KiB");
}

void ChartBefore(benchmark::State& state)
{
    const TMonteCarloResult result = NormalResult();
    QTemporaryDir dir;
    for (auto _ : state)
        WritePage(state, dir.filePath(u"before.pdf"_s), [&](QPainter& painter, const QRectF& frame) {
            const QImage image = ChartImageBefore(result);
            painter.drawImage(frame, image);
        });
}

void ChartNow(benchmark::State& state)
{
    const TMonteCarloResult result = NormalResult();
    QTemporaryDir dir;
    for (auto _ : state)
        WritePage(state, dir.filePath(u"now.pdf"_s), [&](QPainter& painter, const QRectF& frame) {
            const auto drawing = MonteCarloDrawing(LayOutMonteCarloChart(result, "P", "Вт"), kFrameMm);
            painter.save();
            painter.translate(frame.topLeft());
            painter.scale(frame.width() / drawing->Size.width(), frame.height() / drawing->Size.height());
            drawing->Paint(painter);
            painter.restore();
        });
}

BENCHMARK(ChartBefore)->Unit(benchmark::kMillisecond);
BENCHMARK(ChartNow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunReportBenchmarks(argc, argv);
}

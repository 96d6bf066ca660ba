// The Pareto chart and the whole report for evaluations of many inputs, y = 1.5·x1 + 2.5·x2 + … The
// chart against the way it was drawn before: one bar set per input, each with a value in every
// category, n² bars in all. The report against the one that printed the whole correlation grid.
#include "engine/calculation.h"
#include "model/correlation_fit.h"
#include "model/input_order.h"
#include "reports/pareto/pareto_bars.h"
#include "reports/pareto/pareto_painter.h"
#include "report_bench_support.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TOrmetaCalc> CalculatedModel(int n)
{
    auto calc = std::make_unique<TOrmetaCalc>();
    calc->OutputName = "y";
    calc->CoverageMethod = MethodNormal;
    calc->ConfidenceLevel = 0.9545;
    for (int i = 1; i <= n; ++i) {
        auto b = std::make_unique<TOrmetaTypeB>();
        b->Name = "x" + std::to_string(i);
        b->Description = "Джерело номер " + std::to_string(i);
        b->Value = i;
        b->StdUncertainty = 0.01 * i;
        b->Distribution = DistNormal;
        calc->ModelFormula += (i == 1 ? "" : "+") + std::to_string(i % 7) + ".5*" + b->Name;
        calc->TypeB.push_back(std::move(b));
    }
    FitCorrelationToInputs(*calc);
    CalcEvaluation(*calc);
    return calc;
}

// The chart as it was filled: a set per bar with its value in its own category and 0 in all others.
QImage ParetoImageBefore(const TOrmetaCalc& calc)
{
    QChart chart;
    chart.resize(800, 500);
    auto* series = new QStackedBarSeries;
    chart.addSeries(series);
    auto* categories = new QBarCategoryAxis;
    chart.addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    values->setRange(0, 100);
    chart.addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    const std::vector<TParetoBar> bars = ParetoBars(calc, TotalContribution(calc));
    QStringList labels;
    for (const auto& bar : bars)
        labels << bar.Label;
    categories->append(labels);
    for (size_t i = 0; i < bars.size(); ++i) {
        auto* set = new QBarSet(bars[i].Label);
        for (size_t k = 0; k < bars.size(); ++k)
            set->append(k == i ? bars[i].Value : 0.0);
        set->setColor(bars[i].Color);
        series->append(set);
    }
    QGraphicsScene scene;
    scene.addItem(&chart);
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 800, 500), QRectF(0, 0, 800, 500));
    painter.end();
    scene.removeItem(&chart);
    return image;
}

void ParetoBefore(benchmark::State& state)
{
    const auto calc = CalculatedModel(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParetoImageBefore(*calc).bits());
}

void ParetoNow(benchmark::State& state)
{
    const auto calc = CalculatedModel(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto drawing = ParetoDrawing(LayOutPareto(ParetoBars(*calc, TotalContribution(*calc))));
        QImage image(drawing->Size.toSize(), QImage::Format_RGB32);
        QPainter painter(&image);
        drawing->Paint(painter);
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}

// What `ormeta report` does after loading: calculate, then the report as the command line makes it.
void WholeReport(benchmark::State& state)
{
    QTemporaryDir dir;
    for (auto _ : state)
        MakeProgramReport(state, *CalculatedModel(static_cast<int>(state.range(0))), dir);
}

// The same with the correlation page as it was: every cell of the n × n grid, zeros and all.
void WholeReportWithWholeGrid(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto wholeGrid = [](TReportSources& sources) {
        const std::vector<InputView> inputs = InputsInOrder(*sources.Calc);
        TTextGrid grid(1, {QString()});
        for (const InputView& input : inputs)
            grid[0].push_back(QString::fromStdString(input.Name()));
        for (const InputView& input : inputs) {
            grid.push_back({QString::fromStdString(input.Name())});
            grid.back().resize(inputs.size() + 1, u"0"_s);
        }
        sources.Correlation = {std::move(grid), {}};
    };
    for (auto _ : state)
        MakeProgramReport(state, *CalculatedModel(static_cast<int>(state.range(0))), dir, wholeGrid);
}

BENCHMARK(ParetoBefore)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(ParetoNow)->Arg(100)->Arg(200)->Arg(400)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// Repeated: one run of the report of 1,000 inputs is a single iteration, and the ratio of the two
// sizes is what matters.
BENCHMARK(WholeReport)->Arg(100)->Arg(1000)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeReportWithWholeGrid)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

// The charts and the report measure texts with Qt's fonts, which need an application object.
int main(int argc, char** argv)
{
    return RunReportBenchmarks(argc, argv);
}

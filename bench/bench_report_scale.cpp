// The Pareto chart and the whole report for evaluations of many inputs, y = 1.5·x1 + 2.5·x2 + … The
// chart against the way it was drawn before: one bar set per input, each with a value in every
// category, n² bars in all.
#include "engine/budget_table.h"
#include "engine/calculation.h"
#include "model/correlation_fit.h"
#include "reports/engine/report.h"
#include "reports/engine/report_export.h"
#include "reports/pareto/TParetoForm.h"
#include "reports/pareto/pareto_bars.h"
#include "reports/report_preparation.h"
#include "reports/report_sources.h"
#include "ui/common/message_box.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPainter>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QValueAxis>
#include <benchmark/benchmark.h>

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
        TParetoForm pareto;
        pareto.FillParetoChart(*calc, TotalContribution(*calc));
        benchmark::DoNotOptimize(pareto.ChartImage().bits());
    }
}

// What `ormeta report` does after loading: calculate, draw the chart, prepare the program's template,
// write PDF. The templates are found from this file's path as the compiler saw it: run from the build
// folder.
void WholeReport(benchmark::State& state)
{
    const QString folder = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + u"/../src/reports/templates"_s;
    QTemporaryDir dir;
    QString error;
    size_t pages = 0;
    for (auto _ : state) {
        const auto calc = CalculatedModel(static_cast<int>(state.range(0)));
        TParetoForm pareto;
        pareto.FillParetoChart(*calc, TotalContribution(*calc));
        const TReportSources sources = ReportSourcesOf(*calc, false, pareto.ChartImage());
        TReport report;
        if (!PrepareEvaluationReport(report, folder, sources, TReportParts{})) {
            state.SkipWithError("template missing");
            return;
        }
        pages = report.PreparedPages().size();
        if (!WritePdfFile(report.PreparedPages(), dir.filePath(u"report.pdf"_s), error))
            state.SkipWithError(error.toStdString().c_str());
    }
    state.SetLabel(std::to_string(pages) + " pages");
}

BENCHMARK(ParetoBefore)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(ParetoNow)->Arg(100)->Arg(200)->Arg(400)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeReport)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

// The charts and the report measure texts with Qt's fonts, which need an application object.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A template not found must end the run with its reason, not wait on a message box.
    SetMessageHandler([](QWidget*, const QString& text) { qFatal("%s", qPrintable(text)); });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

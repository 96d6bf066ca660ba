#pragma once
// What the report benchmarks share: the report of a calculated evaluation made as `ormeta report`
// makes it, and a main that gives the report engine the application object its fonts need.
#include "engine/budget_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_export.h"
#include "reports/report_preparation.h"
#include "reports/report_sources.h"
#include "qt/message_box.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// The Pareto chart, the sources drawn from the records, the program's template prepared, PDF written.
// The templates are found from this file's path as the compiler saw it: run from the build folder.
// adjust, when given, changes the sources before the report is prepared.
inline void MakeProgramReport(benchmark::State& state, const TOrmetaCalc& calc, const QTemporaryDir& dir,
                              const std::function<void(TReportSources&)>& adjust = {})
{
    using namespace Qt::StringLiterals;
    const QString folder = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + u"/../src/reports/templates"_s;
    TReportSources sources = ReportSourcesOf(calc, false, true);
    if (adjust)
        adjust(sources);
    TReport report;
    if (!PrepareEvaluationReport(report, folder, sources, TReportParts{})) {
        state.SkipWithError("template missing");
        return;
    }
    QString error;
    if (!WritePdfFile(report.PreparedPages(), dir.filePath(u"report.pdf"_s), error))
        state.SkipWithError(error.toStdString().c_str());
    state.SetLabel(std::to_string(report.PreparedPages().size()) + " pages");
}

inline int RunReportBenchmarks(int argc, char** argv)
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

#include "reports/report_cli/report_command_line.h"

#include "app/calc_command.h"
#include "app/command_options.h"
#include "app/warnings_output.h"
#include "engine/budget_table.h"
#include "reports/engine/report_export.h"
#include "reports/montecarlo/monte_carlo_page.h"
#include "reports/pareto/TParetoForm.h"
#include "reports/report_preparation.h"
#include "reports/report_sources.h"
#include "text/language.h"
#include "text/number_format.h"
#include "ui/common/message_box.h"
#include "ui/common/program_folder.h"
#include "ui/common/text_convert.h"

#include <QApplication>
#include <QLocale>

#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

// The messages the report engine would show in boxes go to the error stream while this lives.
class MessagesToStream {
public:
    explicit MessagesToStream(std::ostream& err)
    {
        SetMessageHandler([&err](QWidget*, const QString& text) { err << ToStd(text) << '\n'; });
    }
    ~MessagesToStream() { SetMessageHandler({}); }
    MessagesToStream(const MessagesToStream&) = delete;
    MessagesToStream& operator=(const MessagesToStream&) = delete;
};

QImage ParetoImage(const TOrmetaCalc& calc)
{
    TParetoForm pareto;
    pareto.FillParetoChart(calc, TotalContribution(calc));
    return pareto.ChartImage();
}

// The direct children, each calculated again as the window does when it switches to one; a failure is
// reported and that evaluation is printed with the results its record holds.
bool AppendNestedReports(TReport& report, TOrmetaCalc& calc, const QString& folder, const TCalcOptions& calculation,
                         std::ostream& err)
{
    for (size_t i = 0; i < calc.Nested.size(); ++i) {
        TOrmetaCalc& nested = *calc.Nested[i];
        try {
            CalculateLoadedEvaluation(nested, calculation.Level, calculation.Method, calculation.DecimalSeparator);
        }
        catch (const std::exception& failure) {
            err << nested.OutputName << ": " << CalculationFailureText(failure) << '\n';
        }
        if (!AppendNestedReport(report, folder, ReportSourcesOf(nested, true, QImage()), i) || !report.Errors().isEmpty())
            return false;
    }
    return true;
}

// The Monte Carlo page: the adaptive procedure with the default seed, as the window's default run.
bool AppendMonteCarloReport(TReport& report, const TOrmetaCalc& calc, const QString& folder,
                            const TCalcOptions& calculation, std::ostream& err)
{
    TMonteCarloOptions options;
    options.DecimalSeparator = calculation.DecimalSeparator;
    TMonteCarloResult result;
    try {
        result = RunMonteCarlo(calc, GumResultOf(calc), options);
    }
    catch (const std::exception& failure) {
        err << CalculationFailureText(failure) << '\n';
        return false;
    }
    return AppendMonteCarloPage(report, folder, calc.OutputName, calc.OutputUnit, result) && report.Errors().isEmpty();
}

} // namespace

int PrepareCommandReport(const TReportOptions& options, const QString& templateFolder, TReport& report,
                         std::ostream& err)
{
    // Calculated as `ormeta calc` does without options: the level and method the window shows after Open.
    TCalcOptions calculation;
    calculation.DecimalSeparator = SystemDecimalSeparator();
    calculation.Model = options.Model;
    std::unique_ptr<TOrmetaCalc> calc;
    if (const int status = LoadAndCalculate(options.File, calculation, err, calc); status != ExitSuccess)
        return status;

    const MessagesToStream messages(err);
    const TReportParts parts{options.Sources, options.Nested, options.Pareto};
    const TReportSources sources = ReportSourcesOf(*calc, !parts.Nested, parts.Pareto ? ParetoImage(*calc) : QImage());
    // The reasons have been written: a template missing or damaged, the engine's errors.
    if (!PrepareEvaluationReport(report, templateFolder, sources, parts) || !report.Errors().isEmpty())
        return ExitNotCalculable;
    if (options.MonteCarlo && !AppendMonteCarloReport(report, *calc, templateFolder, calculation, err))
        return ExitNotCalculable;
    if (parts.Nested && !AppendNestedReports(report, *calc, templateFolder, calculation, err))
        return ExitNotCalculable;
    return ExitSuccess;
}

int WriteReportCommand(const std::vector<std::string>& args, const QString& templateFolder, std::ostream& err)
{
    TReportOptions options;
    try {
        options = ParseReportOptions(args);
    }
    catch (const EUsage& usage) {
        err << usage.what() << "\n\n" << UsageText();
        return ExitUsage;
    }
    PrintSettingsWarning(err);
    // The evaluation itself, under another name or through a link, would be lost to its own report.
    std::error_code ignored;
    if (std::filesystem::equivalent(options.File, options.Output, ignored)) {
        err << Msg("Звіт не можна записати у файл «" + options.Output + "»: це і є файл оцінювання «" + options.File +
                       "».",
                   "Отчет нельзя записать в файл «" + options.Output + "»: это и есть файл оценивания «" +
                       options.File + "».", "The report cannot be written to the file «" + options.Output + "»: it is the evaluation file «" + options.File + "» itself.")
            << '\n';
        return ExitUsage;
    }
    TReport report;
    const int status = PrepareCommandReport(options, templateFolder, report, err);
    if (status != ExitSuccess)
        return status;
    QString error;
    const QString output = ToQt(options.Output);
    const bool written = options.Format == TReportFormat::Pdf ? WritePdfFile(report.PreparedPages(), output, error)
                                                              : WriteRtfFile(report.PreparedPages(), output, error);
    if (!written) {
        err << ToStd(error) << '\n';
        return ExitNotCalculable;
    }
    return ExitSuccess;
}

int RunReportCommand(int argc, char** argv)
{
    // No window is shown: the pages are painted offscreen whatever display there is or is not.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the environment (no XDG_RUNTIME_DIR, fonts) are not the command's messages.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::cerr << ToStd(text) << '\n';
    });
    QApplication app(argc, argv);
    const QLocale locale = QLocale::system();
    SetRegionalSeparators({ToStd(locale.decimalPoint()), ToStd(locale.groupSeparator())});
    const std::vector<std::string> args(argv + 2, argv + argc);
    return WriteReportCommand(args, ProgramDataFolder(), std::cerr);
}

#include "app/report_command.h"

#include "app/calc_command.h"
#include "app/command_options.h"
#include "app/warnings_output.h"
#include "reports/engine/report_export.h"
#include "reports/tree_report.h"
#include "text/language.h"
#include "text/number_format.h"
#include "qt/message_box.h"
#include "qt/program_folder.h"
#include "qt/text_convert.h"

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
    // The options' settings over the file's, checked as calc checks them (only --rule, say, with no limits stored).
    calc->Conformity = ConformitySetupOf(calc->Conformity, options.Conformity);
    if (calc->Conformity) {
        try {
            CheckConformitySetup(*calc->Conformity);
        }
        catch (const EConformity& failure) {
            err << failure.what() << '\n';
            return ExitNotCalculable;
        }
    }

    const MessagesToStream messages(err);
    TReportRequest request;
    request.Parts = {options.Sources, options.Nested, options.Pareto};
    // The details kept with the evaluation stand for the last used; a detail given here wins over both.
    request.Laboratory = WithReportDetails(ReadLaboratoryDetails(), calc->Report);
    for (const auto& [member, value] : options.Details)
        request.Laboratory.*member = value;
    request.Paper = options.Paper.value_or(ReadReportPaper());
    request.MonteCarloPage = options.MonteCarlo;
    request.DecimalSeparator = calculation.DecimalSeparator;
    // The reasons have been written: a template missing or damaged, a calculation failed, the engine's errors.
    if (!PrepareTreeReport(report, templateFolder, *calc, request))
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

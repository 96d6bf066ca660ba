/*
 * Serves as the entry point for both the window and the headless commands. It loads the program
 * settings and language and takes the number separators from the user's locale. It then either
 * starts the window or dispatches the first argument to calc, report, convert, import, help or
 * version. A usage or conversion error from any command ends with its message, a blank line and
 * the full usage, under the usage exit status.
 */
#include "app/command_line.h"

#include "app/calc_command.h"
#include "app/command_options.h"
#include "app/convert_command.h"
#include "app/import_command.h"
#include "app/output_check.h"
#include "app/program_files.h"
#include "app/warnings_output.h"
#include "app/window_library.h"
#include "app/window_start.h"
#include "text/convert_error.h"
#include "text/language.h"
#include "text/number_format.h"
#include "text/settings.h"

#include <cerrno>
#include <clocale>
#include <iostream>
#include <string_view>

namespace {
// Numbers are shown with the separators of the user's regional settings.
void UseRegionalSeparators()
{
    // The empty locale name selects the user's environment. A separator is taken only when the
    // locale gives a non-empty one; otherwise the default in TRegionalSeparators stays. Example: a
    // locale whose decimal point is "," makes SystemDecimalSeparator return ','.
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* conventions = std::localeconv();
    TRegionalSeparators separators;
    if (conventions && conventions->decimal_point && *conventions->decimal_point)
        separators.Decimal = conventions->decimal_point;
    if (conventions && conventions->thousands_sep && *conventions->thousands_sep)
        separators.Thousands = conventions->thousands_sep;
    SetRegionalSeparators(separators);
    // The core converts numbers itself; keep the C library's own conversions predictable.
    std::setlocale(LC_NUMERIC, "C");
}
} // namespace

bool IsCommandLineRequest(int argc, char** argv)
{
    // With no arguments, or with a first argument not in this list such as a file path, the window
    // is started.
    if (argc < 2)
        return false;
    const std::string_view first = argv[1];
    return first == "calc" || first == "report" || first == "convert" || first == "import" || first == "help" || first == "--help" || first == "-h" ||
           first == "--version" || first == "-v";
}

namespace {
int PrintUsage(const std::string& text)
{
    PrintSettingsWarning(std::cerr);
    errno = 0;
    std::cout << text;
    return FinishOutput(std::cout, std::cerr);
}
} // namespace

int RunCommandLine(int argc, char** argv)
{
    // Settings, language and separators are set before the choice between window and command line,
    // so the usage texts, the errors and the window all use them.
    UseProgramSettings(RunningExecutablePath(argv[0]));
    ReadLanguageSetting();
    UseRegionalSeparators();
    if (!IsCommandLineRequest(argc, argv))
        return StartWindowProgram(argc, argv);

    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        // The help too is in the language that --lang names.
        ApplyLanguageOption(args);
        // Help requests are checked before calc or report parses its arguments, because those
        // parsers would refuse -h as an unknown option.
        if (command == "--version" || command == "-v")
            return PrintUsage(VersionText());
        if (command == "--help" || command == "-h" || command == "help")
            return PrintUsage(UsageText());
        if (command == "report" && AsksForHelp(args))
            return PrintUsage(ReportUsageText());
        if (command == "calc" && AsksForHelp(args))
            return PrintUsage(CalcUsageText());
        if (command == "convert" && AsksForHelp(args))
            return PrintUsage(ConvertUsageText());
        if (command == "convert")
            return RunConvertCommand(args, std::cerr);
        if (command == "import")
            return RunImportCommand(args, std::cerr);
        // The report paints its pages with Qt.
        if (command == "report")
            return RunInWindowLibrary(TWindowEntry::Report, argc, argv);
        // Only calc can reach this point, since IsCommandLineRequest admits no other first
        // argument that the branches above leave untaken.
        return RunCalcCommand(args, std::cout, std::cerr);
    }
    catch (const EUsage& usage) {
        std::cerr << usage.what() << "\n\n" << UsageText();
        return ExitUsage;
    }
    catch (const EConvertError& bad) {
        std::cerr << bad.what() << "\n\n" << UsageText();
        return ExitUsage;
    }
}

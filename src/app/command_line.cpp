#include "app/command_line.h"

#include "app/calc_command.h"
#include "app/command_options.h"
#include "app/convert_command.h"
#include "app/import_command.h"
#include "app/program_files.h"
#include "text/convert_error.h"
#include "text/language.h"
#include "text/number_format.h"
#include "text/settings.h"

#include <clocale>
#include <iostream>
#include <string_view>

namespace {
// Numbers are shown with the separators of the user's regional settings.
void UseRegionalSeparators()
{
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
    if (argc < 2)
        return false;
    const std::string_view first = argv[1];
    return first == "calc" || first == "report" || first == "convert" || first == "import" || first == "help" || first == "--help" || first == "-h" ||
           first == "--version" || first == "-v";
}

int RunCommandLine(int argc, char** argv)
{
    UseProgramSettings(RunningExecutablePath(argv[0]));
    ReadLanguageSetting();
    UseRegionalSeparators();

    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "--version" || command == "-v") {
            std::cout << VersionText();
            return ExitSuccess;
        }
        if (command == "--help" || command == "-h" || command == "help") {
            std::cout << UsageText();
            return ExitSuccess;
        }
        // The report itself runs in the window layer; only its help is answered here.
        if (command == "report" && AsksForHelp(args)) {
            std::cout << ReportUsageText();
            return ExitSuccess;
        }
        if (command == "calc" && AsksForHelp(args)) {
            std::cout << CalcUsageText();
            return ExitSuccess;
        }
        if (command == "convert" && AsksForHelp(args)) {
            std::cout << ConvertUsageText();
            return ExitSuccess;
        }
        if (command == "calc")
            return RunCalcCommand(args, std::cout, std::cerr);
        if (command == "convert")
            return RunConvertCommand(args, std::cerr);
        if (command == "import")
            return RunImportCommand(args, std::cerr);
        throw EUsage(Msg("Невідома команда: " + command, "Неизвестная команда: " + command, "Unknown command: " + command));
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

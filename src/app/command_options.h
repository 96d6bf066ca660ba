#pragma once
// Arguments of the headless sub-commands.
#include "files/budget_csv.h"
#include "app/conformity_options.h"
#include "montecarlo/monte_carlo.h"
#include "text/laboratory_details.h"
#include "text/report_paper.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

enum ExitStatus { ExitSuccess = 0, ExitNotCalculable = 1, ExitUsage = 2, ExitFileUnreadable = 3 };

// Wrong arguments; the message says which.
class EUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TCalcOptions {
    std::vector<std::string> Files; // one process for a batch
    bool Json = false;
    double Level = 0.9545;         // what the window shows after opening a file
    uint8_t Method = 0;            // automatic choice
    char DecimalSeparator = '.';   // for number literals in formulas: the system's
    std::optional<std::string> Model; // --model: the main evaluation's formula as typed in its place
    std::optional<TMonteCarloOptions> MonteCarlo; // --mc, --trials, --seed, --digits
    std::optional<TCsvStyle> Csv;  // --csv, --csv-separator, --decimal-comma
    TConformityOptions Conformity; // --limits, --rule, --guard, --process, over what the file stores
};

// Also applies --lang to the current language. Raises EUsage.
TCalcOptions ParseCalcOptions(const std::vector<std::string>& args);

enum class TReportFormat { Pdf, Rtf };

// The three parts of the report that the print options window lets the user leave out or add.
struct TReportOptions {
    std::string File;
    std::string Output;
    TReportFormat Format = TReportFormat::Pdf; // by the extension of Output
    bool Sources = true;  // the cards of the inputs
    bool Nested = false;  // one report per nested evaluation appended
    bool Pareto = true;   // the Pareto chart page
    bool MonteCarlo = false; // the Monte Carlo page (adaptive procedure, default seed)
    std::optional<std::string> Model; // --model, as for calc
    // The report's details given (--report-id, --customer, --item, --measured, --issued, --conditions,
    // --remarks), in place of those last used in the settings file.
    std::vector<std::pair<std::string TLaboratoryDetails::*, std::string>> Details;
    std::optional<TReportPaper> Paper; // --paper A4|Letter; else the setting
    TConformityOptions Conformity;     // as for calc, over what the file stores
};

// Also applies --lang to the current language. Raises EUsage.
TReportOptions ParseReportOptions(const std::vector<std::string>& args);

// The window's arguments (what Qt left of them): none, or the evaluation file to open. Raises EUsage.
std::string WindowFileArgument(const std::vector<std::string>& args);

// The usage text of all sub-commands, and of each one with its options.
std::string UsageText();
std::string CalcUsageText();
std::string ReportUsageText();
// "Ormeta" and the version, one line.
std::string VersionText();
// "--help" or "-h" among the arguments.
bool AsksForHelp(const std::vector<std::string>& args);

// The regional decimal separator, with which number literals in formulas are read, as in the window.
char SystemDecimalSeparator();

// Sets the current language from the value of a --lang option among args ("uk", "ru" or "en"; EUsage
// otherwise); without the option the language stays as it is.
void ApplyLanguageOption(const std::vector<std::string>& args);

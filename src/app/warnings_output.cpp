/*
 * Gives a command's warnings as a JSON list or as lines on standard error, and prints the settings
 * file's warning when one is pending.
 */
#include "app/warnings_output.h"

#include "text/language.h"
#include "text/settings.h"

#include <ostream>

nlohmann::json WarningsJson(const TWarnings& warnings)
{
    // Starting from an empty array makes the list [] rather than null when there are no warnings.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& warning : warnings)
        list.push_back({{"code", warning.Code}, {"evaluation", warning.Evaluation}, {"message", warning.Text()}});
    return list;
}

void PrintWarnings(const TWarnings& warnings, std::ostream& err)
{
    for (const auto& warning : warnings)
        err << WarningLine(warning) << '\n';
}

void PrintSettingsWarning(std::ostream& err)
{
    if (const std::string warning = TakeSettingsWarning(); !warning.empty())
        err << warning << '\n';
}

/*
 * Gives a warning's text in the current language, prefixes it as one list line, and swaps one
 * code's warnings for fresh ones.
 */
#include "model/warning.h"

#include "text/language.h"

#include <algorithm>

std::string TWarning::Text() const
{
    return Msg(Ukrainian, Russian, English);
}

std::string WarningLine(const TWarning& warning)
{
    return Msg("попередження: ", "предупреждение: ", "warning: ") + warning.Text();
}

void ReplaceWarnings(TWarnings& list, std::string_view code, const TWarnings& fresh)
{
    // Every warning of that code goes, so an empty fresh list just clears the code.
    std::erase_if(list, [&](const TWarning& warning) { return warning.Code == code; });
    list.insert(list.end(), fresh.begin(), fresh.end());
}

/*
 * Finds what the .orm binary format would lose: a depth-first search of the tree for any
 * Conformity entry stops at the first hit and yields one localized name. The text function then
 * joins the names after a localized prefix.
 */
#include "files/binary_format_extras.h"

#include "text/language.h"

namespace {
bool AnyConformity(const TOrmetaCalc& calc)
{
    if (calc.Conformity)
        return true;
    for (const auto& nested : calc.Nested)
        if (AnyConformity(*nested))
            return true;
    return false;
}
} // namespace

std::vector<std::string> BinaryFormatExtras(const TOrmetaCalc& calc)
{
    std::vector<std::string> extras;
    if (AnyConformity(calc))
        extras.push_back(Msg("оцінювання відповідності", "оценка соответствия", "conformity assessment"));
    return extras;
}

std::string BinaryFormatExtrasText(const std::vector<std::string>& extras)
{
    std::string list;
    // The comma goes only between names.
    for (const std::string& extra : extras)
        list += (list.empty() ? "" : ", ") + extra;
    return Msg("формат .orm не може зберегти: ", "формат .orm не может сохранить: ", "the .orm format cannot keep: ") +
           list;
}

/*
 * Turns the budget JSON into CSV text. BudgetCsv writes a twelve-column header, one row per entry
 * of inputs and a last row for output. Row joins the fields with the style's separator and ends
 * each row with CRLF.
 */
#include "files/budget_csv.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// Shortest text that reads back as the same double; empty for a missing value.
std::string NumberText(const nlohmann::json& value, char decimal)
{
    if (!value.is_number())
        return {};
    std::array<char, 32> buffer{};
    // to_chars without a precision writes the shortest text that parses back to the same double,
    // e.g. 0.1 as 0.1. The decimal swap leaves an exponent's e alone.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.get<double>()).ptr;
    std::string text(buffer.data(), end);
    std::replace(text.begin(), text.end(), '.', decimal);
    return text;
}

std::string Field(const nlohmann::json& value, const TCsvStyle& style)
{
    if (value.is_number())
        return NumberText(value, style.Decimal);
    if (!value.is_string())
        return {};
    const std::string text = value.get<std::string>();
    // Quotes only when the text holds a quote, CR, LF or the separator; inner quotes are doubled,
    // so a"b becomes "a""b". Null and boolean values give an empty field.
    if (text.find_first_of(std::string("\"\r\n") + style.Separator) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void Row(const std::vector<nlohmann::json>& values, const TCsvStyle& style, std::string& out)
{
    for (size_t i = 0; i < values.size(); ++i)
        out += (i ? std::string(1, style.Separator) : std::string()) + Field(values[i], style);
    out += "\r\n";
}

} // namespace

std::string BudgetCsv(const nlohmann::json& budget, const TCsvStyle& style)
{
    std::string out;
    Row({"name", "value", "unit", "standard_uncertainty", "distribution", "dof", "sensitivity", "sensitivity_unit",
         "contribution", "percent", "coverage_factor", "expanded_uncertainty"},
        style, out);
    const nlohmann::json null;
    // at throws on a missing key, so each listed field must be present in every input, even if
    // null.
    for (const auto& input : budget.at("inputs"))
        Row({input.at("name"), input.at("value"), input.at("unit"), input.at("standard_uncertainty"),
             input.at("distribution"), input.at("dof"), input.at("sensitivity"), input.at("sensitivity_unit"),
             input.at("contribution"), input.at("percent"), null, null},
            style, out);
    const auto& output = budget.at("output");
    // coverage_method sits in the distribution column and effective_dof in the dof column; columns
    // with no output counterpart are null, hence empty.
    Row({output.at("name"), output.at("value"), output.at("unit"), output.at("standard_uncertainty"),
         output.at("coverage_method"), output.at("effective_dof"), null, null, null, null,
         output.at("coverage_factor"), output.at("expanded_uncertainty")},
        style, out);
    return out;
}

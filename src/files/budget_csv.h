#pragma once
// The budget as CSV (RFC 4180, UTF-8, a header row) for spreadsheets: one row per input and one for the
// result, numbers in full precision, taken from the same object as the JSON output.
#include <nlohmann/json.hpp>

#include <string>

struct TCsvStyle {
    char Separator = ',';
    char Decimal = '.'; // ',' for spreadsheets that read decimal commas (then the separator cannot be ',')
};

// budget: what BudgetJson gives.
std::string BudgetCsv(const nlohmann::json& budget, const TCsvStyle& style);

/*
 * Picks one count of decimals for a column of numbers and prints each with it, so 0.15 beside
 * 0.151 prints as 0.150.
 */
#include "text/column_number.h"

#include "text/editing_number.h"
#include "text/uncertainty_digits.h"

#include <algorithm>
#include <charconv>

int ColumnDecimals(const std::vector<double>& values)
{
    int decimals = 0;
    for (const double value : values) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
        const std::string text(buffer, result.ptr);
        // The general form at 15 digits writes 1e-05 or 1e+20 with an 'e'; 'n' catches inf and
        // nan.
        if (text.find_first_of("eEn") != std::string::npos) // an exponent, inf or nan
            return -1;
        const auto point = text.find('.');
        if (point != std::string::npos)
            decimals = std::max(decimals, static_cast<int>(text.size() - point - 1));
    }
    return decimals;
}

std::string FormatInColumn(double value, int decimals)
{
    return decimals < 0 ? FormatForEditing(value) : WithRegionalDecimal(RoundedDecimalText(value, decimals));
}

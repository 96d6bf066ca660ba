/*
 * Writes doubles for editing and for reports, both with the regional decimal separator in place of
 * the point.
 */
#include "text/editing_number.h"

#include "text/number_format.h"

#include <charconv>

std::string FormatForEditing(double value)
{
    char buffer[64];
    // 15 significant digits: 0.1 prints as 0.1, not as its 17-digit binary value.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return WithRegionalDecimal(std::string(buffer, result.ptr));
}

std::string PositionalText(double value)
{
    char buffer[400]; // DBL_MAX in positional notation has 309 digits
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // On a conversion error the general 15-digit form is used instead.
    if (result.ec != std::errc())
        return FormatForEditing(value);
    return WithRegionalDecimal(std::string(buffer, result.ptr));
}

std::string WithRegionalDecimal(std::string text)
{
    const auto point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, RegionalSeparators().Decimal);
    return text;
}

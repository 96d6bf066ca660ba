/*
 * Widens a displayed value or uncertainty to the digits the uncertainty justifies. Both public
 * formatters first format with FormatNumber under the display settings and measure what that text
 * shows with ShownDigits. Only when it shows too little do they replace it, with a positional text
 * built from RoundedDecimalText, or an exponential one with more precision. Rounding works on the
 * 15-significant-digit decimal string from RoundToSignificant rather than on the binary double.
 */
#include "text/uncertainty_digits.h"

#include "text/settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSignificantDigits = 15;

// Adds one to a string of decimal digits.
void Increment(std::string& number)
{
    // The carry ripples from the right: "199" becomes "200", while "99" runs out of digits and
    // gains a leading '1', giving "100".
    for (size_t i = number.size(); i-- > 0;) {
        if (number[i] != '9') {
            ++number[i];
            return;
        }
        number[i] = '0';
    }
    number.insert(number.begin(), '1');
}

} // namespace

std::string RoundedDecimalText(double value, int decimals)
{
    std::string units = "0"; // the rounded value in units of 10^-decimals
    if (value != 0) {
        const TRounded digits = RoundToSignificant(std::fabs(value), kSignificantDigits);
        // With 0.0475 and 3 decimals, the digits are "475…" with exponent -2, so kept = 2. units
        // becomes "47", and the next digit '5' rounds it up to "48", which is later padded to
        // "0.048".
        const int kept = digits.Exponent + 1 + decimals; // digits before the rounding place
        if (kept > 0) {
            units = digits.Digits.substr(0, static_cast<size_t>(std::min(kept, kSignificantDigits)));
            // Beyond 15 kept digits nothing more is known, so the place is filled with zeros and
            // there is no rounding digit to look at.
            if (kept > kSignificantDigits)
                units.append(static_cast<size_t>(kept - kSignificantDigits), '0');
            else if (kept < kSignificantDigits && digits.Digits[static_cast<size_t>(kept)] >= '5')
                Increment(units);
        }
        else if (kept == 0 && digits.Digits[0] >= '5') {
            units = "1";
        }
    }
    std::string text;
    if (decimals <= 0) {
        // A negative decimals appends zeros: units "12" at -2 gives "1200", but zero stays "0".
        text = units == "0" ? units : units + std::string(static_cast<size_t>(-decimals), '0');
    }
    else {
        // Zeros are padded so that at least one digit precedes the point: units "48" at 3 decimals
        // becomes "0048", which gives "0.048".
        if (units.size() <= static_cast<size_t>(decimals))
            units.insert(0, static_cast<size_t>(decimals) + 1 - units.size(), '0');
        text = units.substr(0, units.size() - static_cast<size_t>(decimals)) + '.' +
               units.substr(units.size() - static_cast<size_t>(decimals));
    }
    return Signed(value < 0, text, AllZeros(units));
}

int UncertaintyDecimals(double uncertainty)
{
    const TRounded digits = RoundToSignificant(uncertainty, kSignificantDigits);
    int exponent = digits.Exponent;
    // Two digits that round up to 100 make the uncertainty one place longer: 0.0996 gives 0.10.
    if (digits.Digits.compare(0, 2, "99") == 0 && digits.Digits[2] >= '5')
        ++exponent;
    // 0.0416 has exponent -2, so the second significant digit sits at place 1 - (-2) = 3.
    return 1 - exponent;
}

namespace {

// What a display text shows of a number: its decimal place (negative for tens, hundreds, …) and how
// many significant digits it has.
struct TShownDigits {
    int Decimals = 0;
    int Significant = 0;
};

// "1.2346E0006" with "." gives mantissa "1.2346", 4 digits after the separator, minus exponent 6,
// which makes Decimals -2 and Significant 5. Leading zeros are not significant, so "0.0001" gives
// Decimals 4 and Significant 1. Signs and thousands separators are not digits and are skipped.
TShownDigits ShownDigits(const std::string& text, const std::string& decimal)
{
    const auto e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    const auto separator = mantissa.find(decimal);
    TShownDigits shown;
    bool leading = true;
    for (size_t i = 0; i < mantissa.size(); ++i) {
        const char c = mantissa[i];
        if (c < '0' || c > '9')
            continue;
        if (separator != std::string::npos && i > separator)
            ++shown.Decimals;
        leading = leading && c == '0';
        shown.Significant += leading ? 0 : 1;
    }
    shown.Decimals -= exponent;
    return shown;
}

// value to `decimals` places in positional notation with the display's separators.
std::string Positional(double value, int decimals, const TNumberFormat& format, const TRegionalSeparators& separators)
{
    std::string text = RoundedDecimalText(value, decimals);
    // The sign is taken off so that GroupedDigits sees digits only, and it is put back at the end.
    const bool negative = text.front() == '-';
    if (negative)
        text.erase(0, 1);
    const auto point = text.find('.');
    std::string integer = text.substr(0, point);
    if (format.Format == 3)
        integer = GroupedDigits(integer, separators.Thousands);
    const std::string fraction = point == std::string::npos ? "" : separators.Decimal + text.substr(point + 1);
    return (negative ? "-" : "") + integer + fraction;
}

// The exponent of a value's leading digit; 0 for 0.
int LeadingExponent(double value)
{
    return value == 0 ? 0 : RoundToSignificant(std::fabs(value), kSignificantDigits).Exponent;
}

} // namespace

std::string FormatBeside(double value, double uncertainty)
{
    return FormatBeside(value, uncertainty, ReadNumberFormat(), RegionalSeparators());
}

std::string FormatBeside(double value, double uncertainty, const TNumberFormat& format,
                         const TRegionalSeparators& separators)
{
    const std::string display = FormatNumber(value, format, separators);
    // A zero or negative uncertainty also leaves the display text.
    if (!std::isfinite(value) || !std::isfinite(uncertainty) || !(uncertainty > 0))
        return display;
    const int exponent = LeadingExponent(value);
    // Digits beyond the 15 a double holds would be noise, not information.
    const int decimals = std::min(UncertaintyDecimals(std::fabs(uncertainty)), kSignificantDigits - 1 - exponent);
    // A display that already reaches the place is kept, so the settings act as a floor.
    if (ShownDigits(display, separators.Decimal).Decimals >= decimals)
        return display;
    // The precision counts the digits from the leading one down to the decimal place: exponent 6
    // and 3 decimals give 10. The exponent keeps the display's digit count only when the display
    // is already exponential.
    if (format.Format == 1 || exponent >= kSignificantDigits)
        return FormatNumber(value, TNumberFormat{1, exponent + decimals + 1, format.Format == 1 ? format.Digits : 2},
                            separators);
    return Positional(value, decimals, format, separators);
}

std::string FormatUncertainty(double uncertainty)
{
    return FormatUncertainty(uncertainty, ReadNumberFormat(), RegionalSeparators());
}

std::string FormatUncertainty(double uncertainty, const TNumberFormat& format, const TRegionalSeparators& separators)
{
    const std::string display = FormatNumber(uncertainty, format, separators);
    // For 0.000115 shown as "0.0001" (one significant digit), UncertaintyDecimals gives 5, and the
    // result is "0.00012".
    if (!std::isfinite(uncertainty) || uncertainty == 0 || ShownDigits(display, separators.Decimal).Significant >= 2)
        return display;
    return Positional(uncertainty, UncertaintyDecimals(std::fabs(uncertainty)), format, separators);
}

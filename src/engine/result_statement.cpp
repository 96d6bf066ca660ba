#include "engine/result_statement.h"

#include "text/editing_number.h"
#include "text/number_format.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kSignificantDigits = 15;

// Adds one to a string of decimal digits.
void Increment(std::string& number)
{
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
        const int kept = digits.Exponent + 1 + decimals; // digits before the rounding place
        if (kept > 0) {
            units = digits.Digits.substr(0, static_cast<size_t>(std::min(kept, kSignificantDigits)));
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
        text = units == "0" ? units : units + std::string(static_cast<size_t>(-decimals), '0');
    }
    else {
        if (units.size() <= static_cast<size_t>(decimals))
            units.insert(0, static_cast<size_t>(decimals) + 1 - units.size(), '0');
        text = units.substr(0, units.size() - static_cast<size_t>(decimals)) + '.' +
               units.substr(units.size() - static_cast<size_t>(decimals));
    }
    return Signed(value < 0, text, AllZeros(units));
}

std::string ResultStatement(const TOrmetaCalc& calc)
{
    const double expanded = std::fabs(calc.CoverageFactor * calc.CombinedUncertainty);
    std::string uncertainty = "0";
    std::string value = FormatForEditing(calc.Value);
    if (expanded > 0 && std::isfinite(expanded) && std::isfinite(calc.Value)) {
        const TRounded digits = RoundToSignificant(expanded, kSignificantDigits);
        int exponent = digits.Exponent;
        // Two digits that round up to 100 make the uncertainty one place longer: 0.0996 gives 0.10.
        if (digits.Digits.compare(0, 2, "99") == 0 && digits.Digits[2] >= '5')
            ++exponent;
        const int decimals = 1 - exponent;
        uncertainty = WithRegionalDecimal(RoundedDecimalText(expanded, decimals));
        value = WithRegionalDecimal(RoundedDecimalText(calc.Value, decimals));
    }
    std::string statement = calc.OutputName + " = (" + value + " ± " + uncertainty + ")";
    if (!calc.OutputUnit.empty())
        statement += " " + calc.OutputUnit;
    return statement + ", k = " + WithRegionalDecimal(RoundedDecimalText(calc.CoverageFactor, 2)) +
           ", p = " + FormatForEditing(calc.ConfidenceLevel);
}

/*
 * Formats the result statement and the numbers placed beside it, rounded to the decimal place that
 * UncertaintyDecimals picks for the expanded uncertainty, with the regional decimal separator.
 */
#include "engine/result_statement.h"

#include "text/editing_number.h"
#include "text/uncertainty_digits.h"

#include <cmath>
#include <string>

std::string StatedNumber(double number, double expanded)
{
    expanded = std::fabs(expanded);
    // A zero, NaN or infinite expanded uncertainty gives no decimal place to round to, so the
    // number keeps its editing format, unrounded.
    if (!(expanded > 0) || !std::isfinite(expanded) || !std::isfinite(number))
        return FormatForEditing(number);
    return WithRegionalDecimal(RoundedDecimalText(number, UncertaintyDecimals(expanded)));
}

std::string StatedCoverageFactor(double k)
{
    return WithRegionalDecimal(RoundedDecimalText(k, 2));
}

std::string ResultStatement(const TOrmetaCalc& calc)
{
    const double expanded = std::fabs(calc.CoverageFactor * calc.CombinedUncertainty);
    const bool stated = expanded > 0 && std::isfinite(expanded);
    std::string statement = calc.OutputName + " = (" + StatedNumber(calc.Value, expanded) + " ± " +
                            (stated ? StatedNumber(expanded, expanded) : std::string("0")) + ")";
    if (!calc.OutputUnit.empty())
        statement += " " + calc.OutputUnit;
    return statement + ", k = " + StatedCoverageFactor(calc.CoverageFactor) + ", p = " +
           FormatForEditing(calc.ConfidenceLevel);
}

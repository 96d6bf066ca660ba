#include "engine/result_statement.h"

#include "text/editing_number.h"
#include "text/uncertainty_digits.h"

#include <cmath>
#include <string>

std::string ResultStatement(const TOrmetaCalc& calc)
{
    const double expanded = std::fabs(calc.CoverageFactor * calc.CombinedUncertainty);
    std::string uncertainty = "0";
    std::string value = FormatForEditing(calc.Value);
    if (expanded > 0 && std::isfinite(expanded) && std::isfinite(calc.Value)) {
        const int decimals = UncertaintyDecimals(expanded);
        uncertainty = WithRegionalDecimal(RoundedDecimalText(expanded, decimals));
        value = WithRegionalDecimal(RoundedDecimalText(calc.Value, decimals));
    }
    std::string statement = calc.OutputName + " = (" + value + " ± " + uncertainty + ")";
    if (!calc.OutputUnit.empty())
        statement += " " + calc.OutputUnit;
    return statement + ", k = " + WithRegionalDecimal(RoundedDecimalText(calc.CoverageFactor, 2)) +
           ", p = " + FormatForEditing(calc.ConfidenceLevel);
}

#include "units/sensitivity_unit.h"

#include "units/unit_text.h"

namespace {
// A compound text stays together under the quotient sign.
std::string Grouped(const std::string& unit)
{
    return unit.find_first_of(" /*·") == std::string::npos ? unit : "(" + unit + ")";
}
} // namespace

std::string SensitivityUnit(const std::string& outputUnit, const std::string& inputUnit)
{
    const auto output = ParseUnit(outputUnit);
    const auto input = ParseUnit(inputUnit);
    if (output && input) {
        const TUnit quotient = DivideUnits(*output, *input);
        // °C over K, W over V·A: a pure number, whatever the symbols.
        return IsDimensionless(quotient) && SameFactor(quotient.Factor, 1) ? "1" : FormatUnit(quotient);
    }
    const std::string above = outputUnit.empty() ? "1" : outputUnit;
    return inputUnit.empty() ? above : above + "/" + Grouped(inputUnit);
}

std::string WithSensitivityUnit(const std::string& number, const std::string& unit)
{
    return unit == "1" ? number : number + " " + unit;
}

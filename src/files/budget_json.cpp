/*
 * Builds the budget as JSON for the text outputs and for BudgetCsv. It holds an output object with
 * the value, uncertainties, coverage data, unit check and result statement, and an inputs array in
 * InputsInOrder order. Helpers map enum values to keys and turn values with no meaning into null
 * rather than 0 or an empty string.
 */
#include "files/budget_json.h"

#include "engine/budget_table.h"
#include "engine/result_statement.h"
#include "model/record_keys.h"
#include "units/sensitivity_unit.h"
#include "units/unit_check.h"

#include <cmath>

namespace {
// The method as the text outputs name it; null for the automatic choice, which a calculation replaces.
nlohmann::json MethodName(uint8_t method)
{
    const auto key = MethodKey(method);
    // Null both for the automatic method and for a code MethodKey has no key for.
    return method != MethodAutomatic && key ? nlohmann::json(*key) : nlohmann::json(nullptr);
}

nlohmann::json DistributionJson(const InputView& input)
{
    switch (input.Kind) {
    case InputKind::TypeB: {
        const std::string_view key = DistributionKey(input.B->Distribution);
        // A type B input with no distribution set gives null instead of the key of DistNone.
        return key != DistributionKey(DistNone) ? nlohmann::json(key) : nlohmann::json(nullptr);
    }
    case InputKind::Nested:
        return MethodName(input.N->CoverageMethod);
    default:
        // Type A and calibration inputs are reported as normal.
        return "normal";
    }
}

const char* KindKey(InputKind kind)
{
    switch (kind) {
    case InputKind::TypeA:
        return "typeA";
    case InputKind::TypeB:
        return "typeB";
    case InputKind::Nested:
        return "calculated";
    case InputKind::TypeG:
        return "calibration";
    }
    // Only reached for a value outside the four enumerators.
    return "";
}

nlohmann::json RelativePercent(double uncertainty, double value)
{
    // A zero value would divide by zero. A percent that overflows to infinity or comes out NaN is
    // nulled too. E.g. u = 0.05 at value −2 gives 2.5.
    if (value == 0)
        return nullptr;
    const double percent = uncertainty * 100 / std::abs(value);
    return std::isfinite(percent) ? nlohmann::json(percent) : nlohmann::json(nullptr);
}
} // namespace

nlohmann::json BudgetJson(const TOrmetaCalc& calc)
{
    // A signed product, unlike the absolute value ResultStatement takes, so a negative factor or
    // uncertainty shows here as it is.
    const double expanded = calc.CoverageFactor * calc.CombinedUncertainty;
    nlohmann::json output = {
        {"name", calc.OutputName},
        {"unit", calc.OutputUnit},
        {"value", calc.Value},
        {"standard_uncertainty", calc.CombinedUncertainty},
        {"u_second_order", calc.SecondOrderUncertainty ? nlohmann::json(*calc.SecondOrderUncertainty)
                                                       : nlohmann::json(nullptr)},
        {"coverage_factor", calc.CoverageFactor},
        {"expanded_uncertainty", expanded},
        {"effective_dof", calc.EffectiveDof != 0 ? nlohmann::json(calc.EffectiveDof) : nlohmann::json(nullptr)},
        {"coverage_method", MethodName(calc.CoverageMethod)},
        {"confidence_level", calc.ConfidenceLevel},
        {"relative_standard_uncertainty_percent", RelativePercent(calc.CombinedUncertainty, calc.Value)},
        {"relative_expanded_uncertainty_percent", RelativePercent(expanded, calc.Value)},
        {"result_statement", ResultStatement(calc)},
        {"model", calc.ModelFormula},
    };
    const TUnitCheck units = CheckUnits(calc);
    output["unit_check"] = UnitCheckKey(units.State);
    if (units.State == TUnitCheckState::Off)
        output["unit_check_reason"] = units.Warnings.front().Text();
    // Each input's percent is its contribution over this total; a zero total makes every percent
    // null.
    const double total = TotalContribution(calc);
    nlohmann::json inputs = nlohmann::json::array();
    for (const auto& input : InputsInOrder(calc)) {
        const double contribution = Contribution(input);
        const auto dof = InputDegreesOfFreedom(input);
        inputs.push_back({
            {"name", input.Name()},
            {"kind", KindKey(input.Kind)},
            {"unit", input.Unit()},
            {"value", input.Value()},
            {"standard_uncertainty", input.StdUncertainty()},
            {"distribution", DistributionJson(input)},
            {"dof", dof ? nlohmann::json(*dof) : nlohmann::json(nullptr)},
            {"sensitivity", input.Sensitivity()},
            {"sensitivity_unit", SensitivityUnit(calc.OutputUnit, input.Unit())},
            {"contribution", contribution},
            {"percent", total != 0 ? nlohmann::json(contribution * 100 / total) : nlohmann::json(nullptr)},
        });
    }
    return {{"output", output}, {"inputs", inputs}};
}

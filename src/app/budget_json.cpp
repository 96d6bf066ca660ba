/*
 * Turns a calculated evaluation into the JSON object of its uncertainty budget. The object has an
 * "output" object with the result, its uncertainties, coverage and result statement, and an
 * "inputs" array with one object per input in the order InputsInOrder gives. The small helpers map
 * enumerations to fixed key strings. Where a number or a key has no meaningful value, they give
 * null, so a reader sees null rather than zero, infinity or a made-up name.
 */
#include "app/budget_json.h"

#include "engine/budget_table.h"
#include "engine/result_statement.h"

#include <cmath>

namespace {
// Any code other than the three listed methods gives null rather than a name, both in
// "coverage_method" and in a nested input's distribution.
nlohmann::json MethodName(uint8_t method)
{
    switch (method) {
    case MethodNormal:
        return "normal";
    case MethodUniform:
        return "uniform";
    case MethodStudent:
        return "student";
    default:
        return nullptr;
    }
}

nlohmann::json DistributionKey(const InputView& input)
{
    // A Type B input names its own distribution, and a nested input names the coverage method of
    // its own evaluation. Every other kind, Type A and calibration among them, is reported as
    // normal.
    switch (input.Kind) {
    case InputKind::TypeB:
        switch (input.B->Distribution) {
        case DistNormal:
            return "normal";
        case DistTriangular:
            return "triangular";
        case DistUShaped:
            return "u-shaped";
        case DistTrapezoidal:
            return "trapezoidal";
        case DistUniform:
            return "uniform";
        default:
            return nullptr;
        }
    case InputKind::Nested:
        return MethodName(input.N->CoverageMethod);
    default:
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
    // Reached only for a value outside the four kinds listed, which then gets an empty kind text.
    return "";
}

nlohmann::json RelativePercent(double uncertainty, double value)
{
    // A zero value has no relative uncertainty. A non-finite quotient, such as one from an
    // infinite or NaN uncertainty, also becomes null. Example: u = 0.5 and value = -10 give 0.5 *
    // 100 / 10 = 5 percent.
    if (value == 0)
        return nullptr;
    const double percent = uncertainty * 100 / std::abs(value);
    return std::isfinite(percent) ? nlohmann::json(percent) : nlohmann::json(nullptr);
}
} // namespace

nlohmann::json BudgetJson(const TOrmetaCalc& calc)
{
    // The expanded uncertainty is not stored; it is k times u. For example, k = 2 and u = 0.03
    // give 0.06, and the same product feeds the relative expanded percent below.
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
    // Each input's percent is its contribution over this total, so 2 out of 8 gives 25. A zero
    // total gives null for every input instead of a division by zero.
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
            {"distribution", DistributionKey(input)},
            {"dof", dof ? nlohmann::json(*dof) : nlohmann::json(nullptr)},
            {"sensitivity", input.Sensitivity()},
            {"contribution", contribution},
            {"percent", total != 0 ? nlohmann::json(contribution * 100 / total) : nlohmann::json(nullptr)},
        });
    }
    return {{"output", output}, {"inputs", inputs}};
}

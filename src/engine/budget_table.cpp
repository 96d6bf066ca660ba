/*
 * Turns a calculated evaluation into the texts the user reads: the seven-column budget table, the
 * relative uncertainties, the coverage explanation and the effective degrees of freedom.
 * BuildBudgetTable walks the inputs in input order and fills one row per input from the per-input
 * helpers here (distribution name, degrees of freedom, sensitivity with unit, contribution), then
 * adds the output quantity's row. Msg chooses its text when it is called, so every string follows
 * the language in force at that moment.
 */
#include "engine/budget_table.h"

#include "formula/float_errors.h"
#include "text/editing_number.h"
#include "text/language.h"
#include "text/number_format.h"
#include "text/uncertainty_digits.h"
#include "units/sensitivity_unit.h"

#include <cmath>

namespace {
std::string NormalName()
{
    return Msg("Нормальний", "Нормальное", "Normal");
}

std::string UniformName()
{
    return Msg("Рівномірний", "Равномерное", "Uniform");
}

// A distribution code outside these five yields an empty string, so the cell is left blank rather
// than failing.
std::string TypeBDistributionName(uint8_t code)
{
    switch (code) {
    case DistNormal:
        return NormalName();
    case DistTriangular:
        return Msg("Трикутний", "Треугольное", "Triangular");
    case DistUShaped:
        return Msg("U-розподіл", "U-Распределение", "U-shaped");
    case DistTrapezoidal:
        return Msg("Трапецієподібний", "Трапецеидальное", "Trapezoidal");
    case DistUniform:
        return UniformName();
    default:
        return "";
    }
}

// A nested input is named by its evaluation's CoverageMethod; any code other than these three
// gives an empty cell.
std::string NestedDistributionName(uint8_t method)
{
    switch (method) {
    case MethodNormal:
        return NormalName();
    case MethodUniform:
        return UniformName();
    case MethodStudent:
        return Msg("Розподіл Ст'юдента", "Распределение Стьюдента", "Student's t");
    default:
        return "";
    }
}
} // namespace

std::string InfinityText()
{
    return Msg("Безмежність", "Бесконечность", "Infinity");
}

// Kinds without their own distribution field (Type A, calibration) are shown as normal.
std::string DistributionName(const InputView& input)
{
    switch (input.Kind) {
    case InputKind::TypeB:
        return TypeBDistributionName(input.B->Distribution);
    case InputKind::Nested:
        return NestedDistributionName(input.N->CoverageMethod);
    default:
        return NormalName();
    }
}

std::string DegreesOfFreedomText(const InputView& input)
{
    const auto dof = InputDegreesOfFreedom(input);
    // nullopt stands for infinite degrees of freedom.
    return dof ? std::to_string(*dof) : InfinityText();
}

double Contribution(const InputView& input)
{
    // The absolute value makes the sign of the coefficient irrelevant: c = −2 and u = 0.1 give
    // 0.2.
    return std::abs(input.Sensitivity() * input.StdUncertainty());
}

// A plain sum of absolute contributions: it neither squares them nor uses the correlation
// coefficients, so it is not u_c.
double TotalContribution(const TOrmetaCalc& calc)
{
    double total = 0;
    for (const auto& input : InputsInOrder(calc))
        total += Contribution(input);
    return total;
}

std::string SensitivityText(const InputView& input, const std::string& outputUnit)
{
    return WithSensitivityUnit(FormatNumber(input.Sensitivity()), SensitivityUnit(outputUnit, input.Unit()));
}

TBudgetTable BuildBudgetTable(const TOrmetaCalc& calc)
{
    TBudgetTable table;
    table.Titles = {Msg("Змінна", "Переменная", "Quantity"),
                    Msg("Приписане значення", "Приписанное значение", "Estimate"),
                    Msg("Станд. невизначеність", "Станд. неопределенность", "Std. uncertainty"),
                    Msg("Розподіл імовір.", "Распределение вероятности.", "Distribution"),
                    Msg("Ст. свободи", "Ст. свободы", "Degrees of freedom"),
                    Msg("Коеф. чутливості", "Коэфф. чувствительности", "Sensitivity coeff."),
                    Msg("Внесок у невизначеність", "Вклад в неопределенность", "Contribution")};
    // Each row's cells follow the order of Titles; the value and the uncertainty carry the input's
    // unit, the contribution the output's unit.
    for (const auto& input : InputsInOrder(calc)) {
        table.Rows.push_back({input.Name(), WithUnit(FormatBeside(input.Value(), input.StdUncertainty()), input.Unit()),
                              WithUnit(FormatUncertainty(input.StdUncertainty()), input.Unit()),
                              DistributionName(input), DegreesOfFreedomText(input), SensitivityText(input, calc.OutputUnit),
                              WithUnit(FormatUncertainty(Contribution(input)), calc.OutputUnit)});
    }
    // The output row has no distribution, degrees of freedom, coefficient or contribution, so its
    // last four cells stay empty.
    table.Rows.push_back({calc.OutputName, WithUnit(FormatBeside(calc.Value, calc.CombinedUncertainty), calc.OutputUnit),
                          WithUnit(FormatUncertainty(calc.CombinedUncertainty), calc.OutputUnit), "", "", "", ""});
    return table;
}

std::optional<double> RelativeUncertaintyPercent(double uncertainty, double value)
{
    try {
        // Any EMathError raised by the checked product, the division by |value| or the rounded
        // result is caught below as nullopt. Example: u = 0.01 and value = 3 give 0.3333…, and
        // nearbyint(33.33) / 100 = 0.33.
        const double percent = CheckedDivide(CheckedResult(uncertainty * 100), std::abs(value));
        return CheckedResult(std::nearbyint(percent * 100) / 100);
    }
    catch (const EMathError&) {
        return std::nullopt;
    }
}

std::string RelativeUncertaintyText(double uncertainty, double value)
{
    const auto percent = RelativeUncertaintyPercent(uncertainty, value);
    // The same text is shown for every case that could not be computed.
    if (!percent)
        return Msg("Неможливо обчислити", "Невозможно вычислить", "Cannot be calculated");
    // Both relative uncertainties with the two decimals they are rounded to, spaced as every percentage.
    return WithRegionalDecimal(RoundedDecimalText(*percent, 2)) + " %";
}

std::string CoverageExplanation(uint8_t method)
{
    switch (method) {
    case MethodNormal:
        return Msg("Коефіцієнт охоплення обчислено, виходячи з нормального розподілу ймовірностей вихідної "
                   "величини математичної моделі вимірювання",
                   "Коэффициент охвата вычислен исходя из нормального распределения вероятностей результата "
                   "измерения",
                   "Coverage factor obtained from a normal probability distribution of the output quantity of the "
                   "measurement model");
    case MethodUniform:
        return Msg("Коефіцієнт охоплення обчислено, виходячи з рівномірного розподілу ймовірностей вихідної "
                   "величини математичної моделі вимірювання",
                   "Коэффициент охвата вычислен исходя из равномерного распределения вероятностей результата "
                   "измерения",
                   "Coverage factor obtained from a uniform probability distribution of the output quantity of the "
                   "measurement model");
    case MethodStudent:
        return Msg(
            "Коефіцієнт охоплення обчислено, виходячи з розподілу Стьюдента вихідної "
            "величини математичної моделі вимірювання",
            "Коэффициент охвата вычислен исходя из распределения вероятностей Стьюдента результата "
            "измерения",
            "Coverage factor obtained from a Student's t distribution of the output quantity of the measurement model");
    default:
        return "";
    }
}

// EffectiveDof 0 stands for infinity. A non-zero value is shown whatever the method, 0 is shown as
// infinity only for Student, and is hidden otherwise.
std::optional<std::string> EffectiveDofText(const TOrmetaCalc& calc)
{
    if (calc.EffectiveDof != 0)
        return std::to_string(calc.EffectiveDof);
    if (calc.CoverageMethod == MethodStudent)
        return InfinityText();
    return std::nullopt;
}

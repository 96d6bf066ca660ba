#include "engine/calculation.h"

#include "engine/combined_variance.h"
#include "engine/correlation_check.h"
#include "engine/coverage.h"
#include "engine/engine_messages.h"
#include "engine/second_order.h"
#include "formula/evaluator.h"
#include "formula/float_errors.h"
#include "formula/parser.h"
#include "formula/typed_parser.h"
#include "model/input_order.h"
#include "text/language.h"
#include "units/unit_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Central differences step by a tenth of the input's standard uncertainty.
constexpr double StepFactor = 0.1;
// An input known exactly (zero uncertainty) still needs a step: this much of its value, or this
// much absolutely at 0. Its contribution is 0 whatever its coefficient.
constexpr double ExactInputStep = 1e-6;
// A standard uncertainty below this many units in the last place of its value is not carried by the
// value itself: the value cannot be moved by a fraction of it.
constexpr double ResolutionUlps = 4;

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' '; });
}

// The spacing of doubles at x: one unit in its last place.
double Ulp(double x)
{
    const double magnitude = std::abs(x);
    return std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
}

// At least one unit in the last place, so that x ± h differ from x.
double DifferenceStep(double value, double uncertainty)
{
    const double h = StepFactor * std::abs(uncertainty);
    if (h != 0)
        return std::max(h, Ulp(value));
    return value != 0 ? ExactInputStep * std::abs(value) : ExactInputStep;
}

// One input at a time is moved off its estimate; the program recomputes only what depends on it. The
// difference is divided by the step the arithmetic took, (x + h) − (x − h): where x ± h are exact that
// is 2h bit for bit, and where they round it is still the true distance, so a linear model keeps its
// exact coefficients at any magnitude of x.
void ComputeSensitivities(TOrmetaCalc& calc, TFormulaProgram& program, const TValues& values)
{
    const std::vector<InputView> inputs = InputsInOrder(calc);
    for (size_t k = 0; k < inputs.size(); ++k) {
        const double x = values[k];
        const double u = std::abs(inputs[k].StdUncertainty());
        if (u != 0 && u < ResolutionUlps * Ulp(x))
            throw ECalculation(EvaluationFailure(calc, UnresolvedUncertaintyText(inputs[k].Name(), x, u)));
        const double h = DifferenceStep(x, u);
        const double upper = x + h;
        const double lower = x - h;
        const auto symbol = static_cast<int32_t>(k);
        const double up = program.EvaluateMoved(symbol, upper);
        const double down = program.EvaluateMoved(symbol, lower);
        SetInputSensitivity(calc, symbol, CheckedDivide(up - down, upper - lower));
    }
}

// Every square (c·u)² and the sum of the squares and pair terms must be finite: an overflow would
// come out as an infinite u_c. A square that is not finite makes the sum not finite too, so the squares
// are looked at only to name the first input that overflowed.
double CheckedCombinedVariance(const TOrmetaCalc& calc)
{
    const double v = CombinedVariance(calc);
    if (std::isfinite(v))
        return v;
    for (const InputView& input : InputsInOrder(calc)) {
        const double y = input.Sensitivity() * input.StdUncertainty();
        if (!std::isfinite(y * y))
            throw ECalculation(EvaluationFailure(calc, ContributionOverflowText(input.Name())));
    }
    throw ECalculation(EvaluationFailure(calc, VarianceOverflowText()));
}

// A failure inside a nested evaluation names it, so that the user knows which model to open; one that
// already names its evaluation (from deeper down) passes unchanged.
void CalcNested(TOrmetaCalc& nested, char decimalSeparator)
{
    try {
        CalcEvaluation(nested, decimalSeparator);
    }
    catch (const ECalculation&) {
        throw;
    }
    catch (const EFormula& error) {
        throw ECalculation(EvaluationFailure(nested, error.Text));
    }
    catch (const std::exception& error) {
        throw ECalculation(EvaluationFailure(nested, error.what()));
    }
}

} // namespace

// By the splitting rules a stored formula is parsed between "0+" and "+0" (which makes a trailing
// operator harmless), as it always was, so that its numbers stay the same to the last bit.
std::unique_ptr<TNode> ParseModel(const std::string& formula, TFormulaGrammar grammar, const TSymbols& symbols)
{
    const bool wrapped = grammar == TFormulaGrammar::Splitting && !IsBlank(formula);
    TParseResult parsed = grammar == TFormulaGrammar::Conventional
                              ? ParseTypedFormula(formula, symbols)
                              : ParseFormula(wrapped ? "0+" + formula + "+0" : formula, symbols);
    if (parsed.Error) {
        const int32_t position = parsed.Error->Pos - (wrapped ? 2 : 0);
        throw EFormula(
            position,
            Msg("Помилка в формулі (або змінних) моделі на позиції ", "Ошибка в формуле (или переменных) на позиции ",
                "Error in the model formula (or its variables) at position ") +
                std::to_string(position) + ". " + parsed.Error->Text +
                Msg(". Обчислення неможливе.", ". Вычисление невозможно.", ". Calculation is not possible."));
    }
    return std::move(parsed.Root);
}

void CalcEvaluation(TOrmetaCalc& calc, char decimalSeparator)
{
    CheckConfidenceLevel(calc);
    CheckCorrelation(calc);
    for (const auto& nested : calc.Nested)
        CalcNested(*nested, decimalSeparator);

    TSymbols symbols;
    TValues values;
    for (const InputView& input : InputsInOrder(calc)) {
        symbols.push_back(input.Name());
        values.push_back(input.Value());
    }
    const std::unique_ptr<TNode> model = ParseModel(calc.ModelFormula, calc.FormulaGrammar, symbols);
    TFormulaProgram program(*model, decimalSeparator);
    calc.Value = program.Evaluate(values);
    ComputeSensitivities(calc, program, values);
    // The coefficients are positive semidefinite as a matrix: a negative variance is only the rounding of
    // terms that cancel (three inputs with r = −0.5 pairwise), and NaN still fails.
    const double variance = CheckedCombinedVariance(calc);
    calc.CombinedUncertainty = CheckedSqrt(variance < 0 ? 0.0 : variance);
    ApplyCoverage(calc);
    // u_c stays first-order, as the GUM's law states it; the terms of next order only say when it is not enough.
    const TSecondOrder secondOrder = SecondOrderUncertainty(calc, program, values);
    calc.SecondOrderUncertainty = secondOrder.Uncertainty;
    ReplaceWarnings(calc.Warnings, "linearisation", LinearisationWarnings(calc, secondOrder));
    ReplaceWarnings(calc.Warnings, "units", CheckUnits(calc, *model).Warnings);
}

#include "engine/second_order.h"

#include "formula/float_errors.h"
#include "model/input_order.h"
#include "text/language.h"
#include "text/number_format.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Steps of half a standard uncertainty: wide enough that the differences of a smooth model are not
// rounding, near enough that the model is still defined where the first-order law would be.
constexpr double StepFactor = 0.5;
// A change of u_c by more than this fraction makes the first-order law not enough.
constexpr double ChangeLimit = 0.05;

// One input moved by ±h and ±2h. Derivatives are taken in units of the input's uncertainty: with
// Scale = u/h, (f(x+h) − 2 f(x) + f(x−h))·Scale² is ∂²f/∂x² u², whatever the units.
struct TMovedInput {
    int32_t Symbol = -1;
    double X = 0;
    double H = 0;
    double Scale = 0;
    double Contribution = 0; // c·u, with its sign
    double Up = 0;           // f(x + h)
    double Down = 0;         // f(x − h)
};

std::string Quoted(const std::string& name)
{
    return "«" + name + "»";
}

std::string WithUnit(double value, const std::string& unit)
{
    return unit.empty() ? FormatNumber(value) : FormatNumber(value) + " " + unit;
}

// The pairs of differenced inputs that meet in a non-linear step, each once.
std::vector<std::pair<int32_t, int32_t>> MixedPairs(const std::vector<std::vector<int32_t>>& groups,
                                                    const std::vector<TMovedInput>& moved)
{
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const auto& group : groups)
        for (size_t a = 0; a < group.size(); ++a)
            for (size_t b = a + 1; b < group.size(); ++b)
                if (moved[group[a]].Symbol >= 0 && moved[group[b]].Symbol >= 0)
                    pairs.emplace_back(group[a], group[b]);
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

} // namespace

TSecondOrder SecondOrderUncertainty(const TOrmetaCalc& calc, TFormulaProgram& program, const TValues& values)
{
    const double uc = calc.CombinedUncertainty;
    const std::vector<std::vector<int32_t>> groups = program.NonlinearGroups();
    if (groups.empty())
        return {uc, ""};
    const std::vector<InputView> inputs = InputsInOrder(calc);
    std::vector<TMovedInput> moved(inputs.size());
    const double f0 = calc.Value;
    double terms = 0;
    std::string at;
    const auto add = [&](double term) {
        terms = terms + term;
        if (!std::isfinite(terms))
            throw EOverflow();
    };
    try {
        for (const auto& group : groups)
            for (const int32_t k : group) {
                TMovedInput& m = moved[k];
                const double u = std::abs(inputs[k].StdUncertainty());
                if (m.Symbol >= 0 || u == 0)
                    continue;
                at = Quoted(inputs[k].Name());
                m.Symbol = k;
                m.X = values[k];
                m.H = (m.X + StepFactor * u) - m.X; // a step the arithmetic takes exactly upwards
                m.Scale = u / m.H;
                m.Contribution = inputs[k].Sensitivity() * u;
                m.Up = program.EvaluateMoved(k, m.X + m.H);
                m.Down = program.EvaluateMoved(k, m.X - m.H);
                const double up2 = program.EvaluateMoved(k, m.X + 2 * m.H);
                const double down2 = program.EvaluateMoved(k, m.X - 2 * m.H);
                const double second = (m.Up - 2 * f0 + m.Down) * (m.Scale * m.Scale);
                const double third = ((up2 - 2 * m.Up) + (2 * m.Down - down2)) / 2 * (m.Scale * m.Scale * m.Scale);
                add(second * second / 2 + m.Contribution * third);
            }
        for (const auto& [i, j] : MixedPairs(groups, moved)) {
            const TMovedInput& a = moved[i];
            const TMovedInput& b = moved[j];
            at = Quoted(inputs[i].Name()) + ", " + Quoted(inputs[j].Name());
            const double pp = program.EvaluateMovedPair(i, a.X + a.H, j, b.X + b.H);
            const double pm = program.EvaluateMovedPair(i, a.X + a.H, j, b.X - b.H);
            const double mp = program.EvaluateMovedPair(i, a.X - a.H, j, b.X + b.H);
            const double mm = program.EvaluateMovedPair(i, a.X - a.H, j, b.X - b.H);
            const double mixed = (pp - pm - mp + mm) / 4 * (a.Scale * b.Scale);
            // ∂³f/∂x_i∂x_j² u_i u_j² and ∂³f/∂x_j∂x_i² u_j u_i²
            const double ijj = ((pp - 2 * a.Up + pm) - (mp - 2 * a.Down + mm)) / 2 * (a.Scale * b.Scale * b.Scale);
            const double jii = ((pp - 2 * b.Up + mp) - (pm - 2 * b.Down + mm)) / 2 * (b.Scale * a.Scale * a.Scale);
            // (i, j) and (j, i) of the double sum at once
            add(mixed * mixed + a.Contribution * ijj + b.Contribution * jii);
        }
    }
    catch (const EMathError&) {
        return {std::nullopt, at};
    }
    // Negative third-order terms can outweigh u_c² (sin x at 0 with u > 1): nothing is left of it.
    return {std::sqrt(std::max(0.0, uc * uc + terms)), ""};
}

TWarnings LinearisationWarnings(const TOrmetaCalc& calc, const TSecondOrder& secondOrder)
{
    const std::string name = Quoted(calc.OutputName);
    if (!secondOrder.Uncertainty) {
        const std::string at = secondOrder.UndefinedAt;
        return {{"linearisation", calc.OutputName,
                 "Оцінювання " + name + ": члени другого порядку закону поширення невизначеностей не можна "
                     "обчислити — модель не має скінченного значення за пів стандартної невизначеності від оцінки " +
                     at + ". Перевірте результат методом Монте-Карло.",
                 "Оценивание " + name + ": члены второго порядка закона распространения неопределенностей нельзя "
                     "вычислить — модель не имеет конечного значения в половине стандартной неопределенности от "
                     "оценки " + at + ". Проверьте результат методом Монте-Карло.",
                 "Evaluation " + name + ": the second-order terms of the law of propagation cannot be computed — "
                     "the model has no finite value half a standard uncertainty away from the estimate of " + at +
                     ". Check the result by the Monte Carlo method."}};
    }
    const double uc = calc.CombinedUncertainty;
    const double u2 = *secondOrder.Uncertainty;
    const std::vector<InputView> inputs = InputsInOrder(calc);
    const bool uncertain =
        std::any_of(inputs.begin(), inputs.end(), [](const InputView& input) { return input.StdUncertainty() != 0; });
    if (!(uc == 0 && uncertain) && !(std::abs(u2 - uc) > ChangeLimit * uc))
        return {};
    const std::string first = WithUnit(uc, calc.OutputUnit);
    const std::string second = WithUnit(u2, calc.OutputUnit);
    return {{"linearisation", calc.OutputName,
             "Оцінювання " + name + ": закон поширення невизначеностей першого порядку дає u = " + first +
                 ", з членами другого порядку (GUM 5.1.2) u = " + second +
                 ". Модель для нього недостатньо лінійна: перевірте результат методом Монте-Карло.",
             "Оценивание " + name + ": закон распространения неопределенностей первого порядка даёт u = " + first +
                 ", с членами второго порядка (GUM 5.1.2) u = " + second +
                 ". Модель для него недостаточно линейна: проверьте результат методом Монте-Карло.",
             "Evaluation " + name + ": the first-order law of propagation gives u = " + first +
                 ", with the second-order terms (GUM 5.1.2) u = " + second +
                 ". The model is not linear enough for it: check the result by the Monte Carlo method."}};
}

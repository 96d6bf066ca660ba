/*
 * Turns one calculation into a sampler for the Monte Carlo method. The constructor walks the
 * inputs in order, building a nested evaluation for each calculated input and a marginal for each
 * other one, then compiles the model formula over the inputs' names. It also sets up a Gaussian
 * copula for the correlated inputs. Nested evaluations share one tree vector, whose size at
 * registration gives each evaluation its Number. Draw fills one column per input from a single
 * stream, then runs the program over all the columns and tags each failed trial with an
 * evaluation's Number.
 */
#include "montecarlo/sampled_evaluation.h"

#include "engine/calculation.h"
#include "engine/correlation_check.h"
#include "engine/engine_messages.h"
#include "model/correlation_fit.h"
#include "model/input_order.h"
#include "montecarlo/copula_coefficient.h"
#include "montecarlo/monte_carlo.h"
#include "text/editing_number.h"
#include "text/language.h"

#include <cmath>

namespace {

// Trials of the copula drawn between two looks at the cancel flag: a quantile of t costs microseconds.
constexpr size_t CopulaStride = 64;

std::string CorrelatedNestedText(const std::string& name)
{
    return Msg("метод Монте-Карло не відтворює кореляцію обчислюваної величини «" + name + "».",
               "метод Монте-Карло не воспроизводит корреляцию вычисляемой величины «" + name + "».",
               "the Monte Carlo method does not reproduce the correlation of the calculated quantity «" + name + "».");
}

// The reachable coefficient cut towards zero at four decimals, so that the value shown can be typed.
std::string ReachableText(double reachable)
{
    return FormatForEditing(std::trunc(reachable * 1e4) / 1e4);
}

std::string UnreachableText(const std::string& first, const std::string& second, double r, double reachable)
{
    const std::string value = FormatForEditing(r);
    const std::string limit = ReachableText(reachable);
    const bool positive = r > 0;
    return Msg("коефіцієнт кореляції " + value + " між «" + first + "» і «" + second +
                   "» недосяжний для їхніх розподілів у методі Монте-Карло: " +
                   (positive ? "найбільший" : "найменший") + " досяжний " + limit + ".",
               "коэффициент корреляции " + value + " между «" + first + "» и «" + second +
                   "» недостижим для их распределений в методе Монте-Карло: " +
                   (positive ? "наибольший" : "наименьший") + " достижимый " + limit + ".",
               "the correlation coefficient " + value + " between «" + first + "» and «" + second +
                   "» cannot be drawn with their distributions by the Monte Carlo method: the " +
                   (positive ? "largest" : "smallest") + " reachable is " + limit + ".");
}

std::string InconsistentCopulaText()
{
    return Msg("коефіцієнти кореляції, перенесені на розподіли вхідних величин у методі Монте-Карло, "
               "суперечать один одному.",
               "коэффициенты корреляции, перенесенные на распределения входных величин в методе Монте-Карло, "
               "противоречат друг другу.",
               "the correlation coefficients, carried over to the distributions of the inputs for the Monte Carlo "
               "method, contradict one another.");
}

} // namespace

// The outermost evaluation starts the tree with its own member Tree, and every nested constructor
// below shares it.
TSampledEvaluation::TSampledEvaluation(const TOrmetaCalc& calc, char decimalSeparator, const std::atomic<bool>* cancel)
    : TSampledEvaluation(calc, decimalSeparator, cancel, Tree)
{
}

TSampledEvaluation::TSampledEvaluation(const TOrmetaCalc& calc, char decimalSeparator, const std::atomic<bool>* cancel,
                                       std::vector<const TOrmetaCalc*>& tree)
{
    // The evaluation is pushed before its inputs are visited, so Numbers run depth-first from 1
    // and are never 0, the value failedAt keeps for trials no evaluation failed. For example, an
    // outer evaluation with two calculated inputs gets 1, and those two get 2 and 3.
    tree.push_back(&calc);
    Number = static_cast<int32_t>(tree.size());
    const std::vector<InputView> inputs = InputsInOrder(calc);
    TSymbols symbols;
    for (const InputView& input : inputs) {
        symbols.push_back(input.Name());
        TSource source;
        // A calculated input recurses with the same tree, so it and its own nested inputs take
        // their Numbers before this evaluation's later inputs.
        if (input.Kind == InputKind::Nested)
            source.Nested.reset(new TSampledEvaluation(*input.N, decimalSeparator, cancel, tree));
        else
            source.Marginal = MarginalOf(input);
        Sources.push_back(std::move(source));
    }
    // symbols holds the inputs' names in the order of Sources, so the program's k-th symbol reads
    // the k-th column that Draw fills.
    Program.emplace(*ParseModel(calc.ModelFormula, calc.FormulaGrammar, symbols), symbols, decimalSeparator);

    // The coefficients are refused as the GUM calculation refuses them, with the same words.
    try {
        CheckCorrelation(calc);
    }
    catch (const ECalculation& refused) {
        // The shared check's refusal is rethrown as EMonteCarlo with its message unchanged.
        throw EMonteCarlo(refused.what());
    }
    // A calculated input among the correlated ones is refused: it has no marginal for the copula
    // to transform, since its values come from its own evaluation.
    const std::vector<size_t> members = CorrelatedInputs(calc.Correlation, inputs.size());
    for (const size_t i : members)
        if (Sources[i].Nested)
            throw EMonteCarlo(EvaluationFailure(calc, CorrelatedNestedText(inputs[i].Name())));
    SetUpCopula(calc, members, cancel);
}

void TSampledEvaluation::SetUpCopula(const TOrmetaCalc& calc, const std::vector<size_t>& members,
                                     const std::atomic<bool>* cancel)
{
    const size_t n = members.size();
    std::vector<TCopulaMargin> margins;
    for (const size_t i : members) {
        // Marked so that Draw skips the independent draw for this input; DrawCopula fills its
        // column instead.
        Sources[i].Correlated = true;
        Correlated.push_back(static_cast<int32_t>(i));
        margins.emplace_back(Sources[i].Marginal);
    }
    // Each pair's coefficient chosen so that the drawn values have the coefficient typed.
    std::vector<double> rho(n * n, 1.0);
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = 0; b < a; ++b) {
            // The cancel flag is checked before each pair, so a cancelled run leaves during setup
            // with EMonteCarloCancelled.
            if (cancel && *cancel)
                throw EMonteCarloCancelled();
            const double r = CorrelationOf(calc.Correlation, members[b], members[a]);
            // A zero coefficient stays zero without a call to CopulaCoefficient.
            const TCopulaCoefficient coefficient = r == 0 ? TCopulaCoefficient{0.0, 0.0}
                                                          : CopulaCoefficient(margins[a], margins[b], r);
            // An empty Rho means r cannot be reached with these margins; Reachable is the limit
            // quoted in the refusal.
            if (!coefficient.Rho)
                throw EMonteCarlo(EvaluationFailure(
                    calc, UnreachableText(InputAt(calc, static_cast<int32_t>(members[b])).Name(),
                                          InputAt(calc, static_cast<int32_t>(members[a])).Name(), r,
                                          coefficient.Reachable)));
            rho[a * n + b] = rho[b * n + a] = *coefficient.Rho;
        }
    }
    // Factorised as the consistency check factorises, so that what it accepts is drawn; the rows are
    // scaled back to unit variance.
    const auto factor = ToleratedCholeskyFactor(rho, n);
    // Nullopt means the matrix was not accepted even within the tolerance.
    if (!factor)
        throw EMonteCarlo(EvaluationFailure(calc, InconsistentCopulaText()));
    Factor = *factor;
    // Every entry takes the same divisor, so each row keeps its relative weights. For example, a
    // tolerance of 0.01 divides by about 1.005.
    for (double& value : Factor)
        value /= std::sqrt(1 + CorrelationTolerance);
}

void TSampledEvaluation::DrawCopula(TRandomStream& stream, size_t count, double* columns,
                                    const std::atomic<bool>& cancel) const
{
    // Gaussian copula: correlated standard normals z = L w, each taken to its margin.
    const size_t n = Correlated.size();
    std::vector<double> w(n);
    for (size_t i = 0; i < count; ++i) {
        // The flag is read once every 64 trials. An early return leaves later rows of the copula
        // columns unwritten, and Draw then sees the flag and returns false.
        if (i % CopulaStride == 0 && cancel)
            return;
        // Each trial takes n normals from the stream, in the order of Correlated, before any
        // margin is applied.
        for (double& value : w)
            value = stream.Normal();
        for (size_t a = 0; a < n; ++a) {
            double z = 0;
            // Factor is lower triangular, so z for input a sums only the first a + 1 normals.
            for (size_t b = 0; b <= a; ++b)
                z += Factor[a * n + b] * w[b];
            const TSource& source = Sources[Correlated[a]];
            columns[Correlated[a] * count + i] = MarginalFromNormal(source.Marginal, z);
        }
    }
}

bool TSampledEvaluation::Draw(TRandomStream& stream, int32_t count, double* out, int32_t* failedAt,
                              const std::atomic<bool>& cancel, TDrawSpace& space) const
{
    const size_t size = static_cast<size_t>(count);
    // The columns are resized to the sources times count, and space.Nested gives each calculated
    // input its own working space, which is kept between calls.
    space.Columns.resize(Sources.size() * size);
    space.Nested.resize(Sources.size());
    space.Inputs.clear();
    // Every input draws from the same stream in input order, with nested evaluations drawn in
    // place, so reordering these steps would change the numbers a seed gives.
    for (size_t k = 0; k < Sources.size(); ++k) {
        if (cancel)
            return false;
        double* column = space.Columns.data() + k * size;
        space.Inputs.push_back(column);
        if (Sources[k].Nested) {
            // A nested evaluation writes straight into this input's column, and it marks its
            // failures in the same failedAt.
            if (!Sources[k].Nested->Draw(stream, count, column, failedAt, cancel, space.Nested[k]))
                return false;
        }
        else if (!Sources[k].Correlated)
            DrawMarginal(Sources[k].Marginal, stream, column, count);
    }
    // The copula draws only after every independent and nested input, so its normals follow theirs
    // in the stream.
    if (!Correlated.empty())
        DrawCopula(stream, size, space.Columns.data(), cancel);
    if (cancel)
        return false;
    // A trial a nested evaluation failed keeps that evaluation's number.
    space.Failed.assign(size, 0);
    // The program fills out for all count trials and marks in space.Failed the trials it could not
    // evaluate.
    Program->Run(space.Inputs, count, out, space.Failed.data(), space.Scratch);
    // failedAt is never cleared here: only entries still 0 take this Number, and nested
    // evaluations ran first.
    for (size_t i = 0; i < size; ++i)
        if (space.Failed[i] && failedAt[i] == 0)
            failedAt[i] = Number;
    return true;
}

#include "montecarlo/sampled_evaluation.h"

#include "engine/calculation.h"
#include "engine/correlation_check.h"
#include "engine/engine_messages.h"
#include "model/correlation_fit.h"
#include "model/input_order.h"
#include "text/language.h"

#include <cmath>

namespace {

// A pivot this close to zero is a singular direction; residuals this large make the matrix impossible.
constexpr double PivotTolerance = 1e-12;
constexpr double ResidualTolerance = 1e-9;

std::string CorrelatedNestedText(const std::string& name)
{
    return Msg("метод Монте-Карло не відтворює кореляцію обчислюваної величини «" + name + "».",
               "метод Монте-Карло не воспроизводит корреляцию вычисляемой величины «" + name + "».",
               "the Monte Carlo method does not reproduce the correlation of the calculated quantity «" + name + "».");
}

// The lower triangle L with L L^T = r (n x n, row by row), allowing singular matrices; nullopt when
// r is not positive semidefinite.
std::optional<std::vector<double>> CholeskyFactor(const std::vector<double>& r, int32_t n)
{
    std::vector<double> l(static_cast<size_t>(n) * n, 0.0);
    for (int32_t j = 0; j < n; ++j) {
        double pivot = r[j * n + j];
        for (int32_t k = 0; k < j; ++k)
            pivot -= l[j * n + k] * l[j * n + k];
        if (pivot < -PivotTolerance)
            return std::nullopt;
        const double diagonal = pivot > PivotTolerance ? std::sqrt(pivot) : 0.0;
        l[j * n + j] = diagonal;
        for (int32_t i = j + 1; i < n; ++i) {
            double residual = r[i * n + j];
            for (int32_t k = 0; k < j; ++k)
                residual -= l[i * n + k] * l[j * n + k];
            if (diagonal != 0.0)
                l[i * n + j] = residual / diagonal;
            else if (std::abs(residual) > ResidualTolerance)
                return std::nullopt;
        }
    }
    return l;
}

} // namespace

TSampledEvaluation::TSampledEvaluation(const TOrmetaCalc& calc, char decimalSeparator)
{
    const std::vector<InputView> inputs = InputsInOrder(calc);
    TSymbols symbols;
    for (const InputView& input : inputs) {
        symbols.push_back(input.Name());
        TSource source;
        if (input.Kind == InputKind::Nested)
            source.Nested = std::make_unique<TSampledEvaluation>(*input.N, decimalSeparator);
        else
            source.Marginal = MarginalOf(input);
        Sources.push_back(std::move(source));
    }
    Program.emplace(*ParseModel(calc.ModelFormula, calc.FormulaGrammar, symbols), symbols, decimalSeparator);

    // The coefficients are refused as the GUM calculation refuses them, with the same words.
    try {
        CheckCorrelation(calc);
    }
    catch (const ECalculation& refused) {
        throw EMonteCarlo(refused.what());
    }
    const std::vector<size_t> members = CorrelatedInputs(calc.Correlation, inputs.size());
    for (const size_t i : members) {
        if (Sources[i].Nested)
            throw EMonteCarlo(EvaluationFailure(calc, CorrelatedNestedText(inputs[i].Name())));
        Sources[i].Correlated = true;
        Correlated.push_back(static_cast<int32_t>(i));
    }
    const int32_t n = static_cast<int32_t>(members.size());
    std::vector<double> r(static_cast<size_t>(n) * n, 0.0);
    for (int32_t a = 0; a < n; ++a)
        for (int32_t b = 0; b < n; ++b)
            r[a * n + b] = a == b ? 1.0 : CorrelationOf(calc.Correlation, std::min(members[a], members[b]),
                                                      std::max(members[a], members[b]));
    const auto factor = CholeskyFactor(r, n);
    if (!factor)
        throw EMonteCarlo(EvaluationFailure(calc, InconsistentCorrelationText()));
    Factor = *factor;
}

void TSampledEvaluation::Draw(TRandomStream& stream, int32_t count, double* out, uint8_t* failed) const
{
    const size_t size = static_cast<size_t>(count);
    std::vector<double> columns(Sources.size() * size);
    std::vector<const double*> inputs;
    for (size_t k = 0; k < Sources.size(); ++k) {
        double* column = columns.data() + k * size;
        inputs.push_back(column);
        if (Sources[k].Nested)
            Sources[k].Nested->Draw(stream, count, column, failed);
        else if (!Sources[k].Correlated)
            DrawMarginal(Sources[k].Marginal, stream, column, count);
    }
    // Gaussian copula: correlated standard normals z = L w, each taken to its margin.
    const size_t n = Correlated.size();
    std::vector<double> w(n);
    for (size_t i = 0; n > 0 && i < size; ++i) {
        for (double& value : w)
            value = stream.Normal();
        for (size_t a = 0; a < n; ++a) {
            double z = 0;
            for (size_t b = 0; b <= a; ++b)
                z += Factor[a * n + b] * w[b];
            const TSource& source = Sources[Correlated[a]];
            columns[Correlated[a] * size + i] = MarginalFromNormal(source.Marginal, z);
        }
    }
    std::vector<double> scratch;
    Program->Run(inputs, count, out, failed, scratch);
}

#include "engine/effective_dof.h"

#include "engine/coverage.h"
#include "formula/float_errors.h"

#include <cmath>
#include <numeric>
#include <vector>

namespace {

// How far from a whole number a computed ν_eff may lie and still count as that number.
constexpr double WholeTolerance = 1e-9;

// Block of each input: the representative of its set, joined over every pair with a coefficient that
// makes a term of u_c² (non-zero coefficient, both contributions non-zero).
std::vector<size_t> CorrelationBlocks(const TMatDouble& r, const std::vector<double>& y)
{
    std::vector<size_t> parent(y.size());
    std::iota(parent.begin(), parent.end(), size_t{0});
    const auto root = [&](size_t i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    for (size_t i = 0; i < y.size() && i < r.size(); ++i)
        for (size_t j = i + 1; j < y.size() && j < r[i].size(); ++j)
            if (r[i][j] != 0 && y[i] != 0 && y[j] != 0)
                parent[root(j)] = root(i);
    for (size_t i = 0; i < y.size(); ++i)
        parent[i] = root(i);
    return parent;
}

} // namespace

std::optional<int32_t> InputDegreesOfFreedom(const InputView& input)
{
    // Degrees of freedom of 0 or less stand for none given, as in the records and the files.
    auto given = [](int32_t dof) { return dof > 0 ? std::optional<int32_t>(dof) : std::nullopt; };
    switch (input.Kind) {
    case InputKind::TypeA:
        if (input.A->Dof > 0 || input.A->HasPriorSD)
            return given(input.A->Dof);
        return input.A->Count - 1;
    case InputKind::TypeB:
        return given(input.B->Dof);
    case InputKind::Nested:
        return given(input.N->EffectiveDof);
    case InputKind::TypeG:
        return given(input.G->Dof);
    }
    return std::nullopt;
}

int64_t EffectiveDegreesOfFreedom(const TOrmetaCalc& calc)
{
    const std::vector<InputView> inputs = InputsInOrder(calc);
    const size_t n = inputs.size();
    const double scale = calc.CombinedUncertainty > 0 ? calc.CombinedUncertainty : 1;
    std::vector<double> y(n); // contributions c·u relative to u_c
    for (size_t i = 0; i < n; ++i)
        y[i] = inputs[i].Sensitivity() * inputs[i].StdUncertainty() / scale;
    const std::vector<size_t> block = CorrelationBlocks(calc.Correlation, y);

    // Per block (at its representative): s_B, and ν_B where finite.
    std::vector<double> variance(n, 0);
    std::vector<std::optional<int32_t>> dof(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t b = block[i];
        variance[b] = variance[b] + y[i] * y[i];
        const std::optional<int32_t> nu = InputDegreesOfFreedom(inputs[i]);
        if (nu && *nu <= 0)
            throw EZeroDivide();
        if (nu && y[i] != 0 && (!dof[b] || *nu < *dof[b]))
            dof[b] = nu;
    }
    const TMatDouble& r = calc.Correlation;
    for (size_t i = 0; i < n && i < r.size(); ++i)
        for (size_t j = i + 1; j < n && j < r[i].size(); ++j)
            if (block[i] == block[j] && r[i][j] != 0)
                variance[block[i]] = variance[block[i]] + 2 * y[i] * y[j] * r[i][j];

    // A block whose terms overflow (contributions far above u_c, cancelled by negative coefficients)
    // makes the sum infinite or NaN and ν 0 or NaN, which truncates to 1.
    double sum = 0;
    for (size_t b = 0; b < n; ++b)
        if (dof[b])
            sum = sum + variance[b] * variance[b] / *dof[b];
    if (sum == 0)
        return DofLimit;
    // With u_c = 0 (contributions cancelled by correlations) the numerator is 0, as u_c⁴ would be.
    const double numerator = calc.CombinedUncertainty > 0 ? 1.0 : 0.0;
    return TruncateDof(numerator / sum);
}

int64_t TruncateDof(double nu)
{
    if (!(nu >= 1))
        return 1;
    if (!(nu < DofLimit))
        return DofLimit;
    const double nearest = std::round(nu);
    if (std::abs(nu - nearest) <= WholeTolerance * nearest)
        return static_cast<int64_t>(nearest);
    return static_cast<int64_t>(std::floor(nu));
}

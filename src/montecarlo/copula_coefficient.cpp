#include "montecarlo/copula_coefficient.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The integration grid: nodes GridStep apart on [-GridLimit, GridLimit]; the normal weight beyond
// is below 1e-18. The table is TableRatio times finer and reaches |rho x + sqrt(1 - rho^2) w| for
// grid nodes x and w.
constexpr double GridLimit = 9;
constexpr double GridStep = 0.05;
constexpr size_t GridNodes = 361;
constexpr size_t TableRatio = 10;
constexpr double TableStep = GridStep / TableRatio;
constexpr double TableLimit = 13;
constexpr size_t TableNodes = 5201;
constexpr size_t FirstGridNode = 800; // the table node of z = -GridLimit
// A coefficient this close to the reachable end is taken as that end (the integration's own error).
constexpr double ReachTolerance = 1e-6;

double GridNode(size_t k)
{
    return -GridLimit + GridStep * static_cast<double>(k);
}

// Trapezoid weights of the standard normal density at the grid nodes, summing to 1.
const std::vector<double>& GridWeights()
{
    static const std::vector<double> weights = [] {
        std::vector<double> w(GridNodes);
        double sum = 0;
        for (size_t k = 0; k < GridNodes; ++k) {
            const double z = GridNode(k);
            w[k] = std::exp(-z * z / 2);
            sum += w[k];
        }
        for (double& v : w)
            v /= sum;
        return w;
    }();
    return weights;
}

bool WithoutVariance(const TMarginal& m)
{
    return !(m.Scale > 0) || (m.Kind == TMarginalKind::StudentT && m.Shape <= 2);
}

// The Pearson coefficient of the draws of a and b through a copula of coefficient rho.
double DrawnCoefficient(const TCopulaMargin& a, const TCopulaMargin& b, double rho)
{
    const std::vector<double>& w = GridWeights();
    const double s = std::sqrt(std::max(0.0, 1 - rho * rho));
    double sum = 0;
    for (size_t i = 0; i < GridNodes; ++i) {
        const double x = rho * GridNode(i);
        double inner = 0;
        for (size_t j = 0; j < GridNodes; ++j)
            inner += w[j] * b.At(x + s * GridNode(j));
        sum += w[i] * a.AtNode(i) * inner;
    }
    return sum;
}

// Illinois' regula falsi on the rising f over [-1, 1], f(-1) < 0 < f(1).
template <class F>
double RisingRoot(F f, double fLow, double fHigh)
{
    double low = -1;
    double high = 1;
    double x = 0;
    for (int iteration = 0; iteration < 100 && high - low > 1e-13; ++iteration) {
        x = (low * fHigh - high * fLow) / (fHigh - fLow);
        const double fx = f(x);
        if (fx == 0)
            return x;
        if (fx < 0) {
            low = x;
            fLow = fx;
            fHigh /= 2;
        }
        else {
            high = x;
            fHigh = fx;
            fLow /= 2;
        }
    }
    return x;
}

} // namespace

TCopulaMargin::TCopulaMargin(const TMarginal& marginal) : Source(marginal)
{
    if (WithoutVariance(marginal))
        return;
    std::vector<double> table(TableNodes);
    for (size_t k = 0; k < TableNodes; ++k)
        table[k] = MarginalFromNormal(marginal, -TableLimit + TableStep * static_cast<double>(k));
    const std::vector<double>& w = GridWeights();
    double mean = 0;
    for (size_t k = 0; k < GridNodes; ++k)
        mean += w[k] * table[FirstGridNode + k * TableRatio];
    double variance = 0;
    for (size_t k = 0; k < GridNodes; ++k) {
        const double d = table[FirstGridNode + k * TableRatio] - mean;
        variance += w[k] * d * d;
    }
    if (!(variance > 0) || !std::isfinite(variance))
        return;
    const double deviation = std::sqrt(variance);
    for (double& v : table)
        v = (v - mean) / deviation;
    Table = std::move(table);
}

double TCopulaMargin::At(double z) const
{
    const double position = std::clamp((z + TableLimit) / TableStep, 0.0, static_cast<double>(TableNodes - 1));
    const size_t k = std::min(static_cast<size_t>(position), TableNodes - 2);
    const double fraction = position - static_cast<double>(k);
    return Table[k] + fraction * (Table[k + 1] - Table[k]);
}

double TCopulaMargin::AtNode(size_t k) const
{
    return Table[FirstGridNode + k * TableRatio];
}

TCopulaCoefficient CopulaCoefficient(const TCopulaMargin& a, const TCopulaMargin& b, double r)
{
    const TMarginalKind kindA = a.Marginal().Kind;
    const TMarginalKind kindB = b.Marginal().Kind;
    if (!a.HasVariance() || !b.HasVariance() || (kindA == TMarginalKind::Normal && kindB == TMarginalKind::Normal))
        return {r, r};
    if (kindA == TMarginalKind::Uniform && kindB == TMarginalKind::Uniform)
        return {2 * std::sin(std::numbers::pi * r / 6), r};
    const double highest = DrawnCoefficient(a, b, 1);
    const double lowest = DrawnCoefficient(a, b, -1);
    if (r >= highest)
        return r - highest <= ReachTolerance ? TCopulaCoefficient{1.0, r} : TCopulaCoefficient{std::nullopt, highest};
    if (r <= lowest)
        return lowest - r <= ReachTolerance ? TCopulaCoefficient{-1.0, r} : TCopulaCoefficient{std::nullopt, lowest};
    const double rho = RisingRoot([&](double x) { return DrawnCoefficient(a, b, x) - r; }, lowest - r, highest - r);
    return {rho, r};
}

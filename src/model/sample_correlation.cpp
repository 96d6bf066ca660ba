/*
 * Computes Pearson's correlation coefficient of two series of the same length from their
 * deviations about their own means, and gives nothing when no coefficient can be formed.
 */
#include "model/sample_correlation.h"

#include <cmath>
#include <numeric>

namespace {
double Mean(const TArrDouble& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}
} // namespace

std::optional<double> SampleCorrelation(const TArrDouble& x, const TArrDouble& y)
{
    if (x.empty() || x.size() != y.size())
        return std::nullopt;
    // The means of the observations themselves: a normalised input's estimate is 0, not its mean.
    const double meanX = Mean(x);
    const double meanY = Mean(y);
    double sxy = 0;
    double sxx = 0;
    double syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - meanX) * (y[i] - meanY);
        sxx += (x[i] - meanX) * (x[i] - meanX);
        syy += (y[i] - meanY) * (y[i] - meanY);
    }
    const double scale = std::sqrt(sxx * syy);
    // scale is 0 when either series is constant (for example 2, 2, 2) and is not finite on
    // overflow or NaN. In each case nothing is returned instead of dividing.
    if (!(scale > 0) || !std::isfinite(scale))
        return std::nullopt;
    return sxy / scale;
}

// The GUM density drawn over the histogram holds the coverage probability over the GUM interval.
#include "engine/coverage.h"
#include "montecarlo/gum_density.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Trapezoid rule over 200000 intervals, with the two end values weighted by one half.
double Integral(const TGumResult& gum, double low, double high)
{
    const int steps = 200000;
    const double h = (high - low) / steps;
    double sum = (GumDensity(gum, low) + GumDensity(gum, high)) / 2;
    for (int i = 1; i < steps; ++i)
        sum += GumDensity(gum, low + i * h);
    return sum * h;
}

TEST(GumDensity, CoverageIntervalHoldsTheLevel)
{
    const double p = 0.95;
    // A uniform distribution of half-width a has u = a/√3. The factor p·√3 therefore gives an
    // interval of half-width p·a, which holds probability p.
    const TGumResult cases[] = {
        {10, 0.5, NormalCoverageFactor(p), 0, MethodNormal},
        {10, 0.5, CoverageQuantile(4, p), 4, MethodStudent},
        {10, 0.5, p * std::sqrt(3.0), 0, MethodUniform},
    };
    for (const TGumResult& gum : cases) {
        SCOPED_TRACE(static_cast<int>(gum.Method));
        const double expanded = gum.CoverageFactor * gum.StdUncertainty;
        EXPECT_NEAR(Integral(gum, gum.Value - expanded, gum.Value + expanded), p, 2e-4);
    }
}

} // namespace

// Each distribution drawn directly and through its inverse distribution function (the copula path):
// mean, variance and the 0.975 quantile against the exact values, within a few times the sampling error.
#include "montecarlo/marginal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct TMarginalCase {
    const char* Name;
    TMarginal Marginal;
    double Variance;
    double Quantile975;
};

const TMarginalCase Cases[] = {
    {"normal", {TMarginalKind::Normal, 1, 2, 0}, 4, 1 + 2 * 1.959963985},
    {"t5", {TMarginalKind::StudentT, 0, 1, 5}, 5.0 / 3, 2.570581836},
    {"uniform", {TMarginalKind::Uniform, 0, 1, 0}, 1.0 / 3, 0.95},
    {"triangular", {TMarginalKind::Triangular, 0, 1, 0}, 1.0 / 6, 1 - std::sqrt(0.05)},
    {"arcsine", {TMarginalKind::Arcsine, 0, 1, 0}, 0.5, std::cos(0.025 * M_PI)},
    // Rectangles of half-widths 2 and 1: base half-width 3, top 1.
    {"trapezoid", {TMarginalKind::Trapezoid, 0, 3, 1}, 5.0 / 3, 3 - std::sqrt(0.4)},
};

void ExpectMoments(const TMarginalCase& c, std::vector<double> x, double relative)
{
    SCOPED_TRACE(c.Name);
    const double n = static_cast<double>(x.size());
    double sum = 0;
    for (double v : x)
        sum += v;
    const double mean = sum / n;
    double squares = 0;
    for (double v : x)
        squares += (v - mean) * (v - mean);
    const double sigma = std::sqrt(c.Variance);
    // The mean must lie within five standard errors of the location.
    EXPECT_NEAR(mean, c.Marginal.Location, 5 * sigma / std::sqrt(n));
    EXPECT_NEAR(squares / (n - 1), c.Variance, relative * c.Variance);
    // The element at index 0.975·n after nth_element is the sample quantile. x is a copy, so the
    // caller's draws keep their order.
    const auto at = x.begin() + static_cast<std::ptrdiff_t>(0.975 * n);
    std::nth_element(x.begin(), at, x.end());
    EXPECT_NEAR(*at, c.Quantile975, relative * sigma);
}

TEST(Marginal, DirectDrawsMatchTheDistribution)
{
    for (const TMarginalCase& c : Cases) {
        std::vector<double> x(1000000);
        // Seed 7 with stream 0 here and stream 1 for the inverse-function test.
        TRandomStream stream(7, 0);
        DrawMarginal(c.Marginal, stream, x.data(), static_cast<int32_t>(x.size()));
        ExpectMoments(c, x, 0.01);
    }
}

TEST(Marginal, InverseDistributionFunctionsMatchTheDistribution)
{
    for (const TMarginalCase& c : Cases) {
        std::vector<double> x(200000);
        TRandomStream stream(7, 1);
        for (double& v : x)
            v = MarginalFromNormal(c.Marginal, stream.Normal());
        ExpectMoments(c, x, 0.025);
    }
}

// The ziggurat's base layer and its tail beyond 3.44: the mass beyond +-3.6 is 2 (1 - Phi(3.6)) = 3.18e-4.
TEST(Marginal, NormalTailMass)
{
    TRandomStream stream(11, 0);
    int64_t beyond = 0;
    const int64_t n = 4000000;
    for (int64_t i = 0; i < n; ++i)
        beyond += std::fabs(stream.Normal()) > 3.6;
    // The tolerance is five binomial standard errors: 5·√(3.18e-4/4e6) ≈ 4.5e-5.
    EXPECT_NEAR(static_cast<double>(beyond) / n, 3.1814e-4, 5 * std::sqrt(3.18e-4 / n));
}

// Far tails keep their precision: the inverse functions are monotone out to z = +-8.
TEST(Marginal, InverseDistributionFunctionsAreMonotoneInTheTails)
{
    for (const TMarginalCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        double previous = -INFINITY;
        // The 0.25 steps are exact in binary, so z reaches both −8 and 8.
        for (double z = -8; z <= 8; z += 0.25) {
            const double x = MarginalFromNormal(c.Marginal, z);
            EXPECT_TRUE(std::isfinite(x));
            EXPECT_GE(x, previous);
            previous = x;
        }
    }
}

TEST(Marginal, InputsGetTheirDistributions)
{
    TOrmetaTypeA observations;
    observations.Value = 10;
    observations.StdUncertainty = 0.5;
    observations.Count = 5;
    // Five observations give a t margin with shape 4 (n − 1) and scale equal to u.
    const TMarginal a = MarginalOf(InputView{InputKind::TypeA, 0, &observations});
    EXPECT_EQ(a.Kind, TMarginalKind::StudentT);
    EXPECT_EQ(a.Shape, 4);
    EXPECT_EQ(a.Scale, 0.5);

    TOrmetaTypeA colonies = observations;
    colonies.HasPriorSD = true;
    // A prior standard deviation turns the Type A margin normal.
    EXPECT_EQ(MarginalOf(InputView{InputKind::TypeA, 0, &colonies}).Kind, TMarginalKind::Normal);

    // Negative parameters count by their magnitudes.
    TOrmetaTypeB trapezoid;
    trapezoid.Distribution = DistTrapezoidal;
    trapezoid.Value = 5;
    trapezoid.ParamA = -0.3;
    trapezoid.ParamB = 0.1;
    // Magnitudes 0.3 and 0.1 give a base half-width of 0.4 (their sum) in Scale and a top
    // half-width of 0.2 (their difference) in Shape.
    const TMarginal b = MarginalOf(InputView{InputKind::TypeB, 0, nullptr, &trapezoid});
    EXPECT_DOUBLE_EQ(b.Scale, 0.4);
    EXPECT_DOUBLE_EQ(b.Shape, 0.2);

    TOrmetaTypeG calibration;
    calibration.Value = 2.05;
    calibration.StdUncertainty = 0.079;
    calibration.Dof = 1;
    // A Type G input with ν = 1 gets a t margin centred on its value.
    const TMarginal g = MarginalOf(InputView{InputKind::TypeG, 0, nullptr, nullptr, nullptr, &calibration});
    EXPECT_EQ(g.Kind, TMarginalKind::StudentT);
    EXPECT_EQ(g.Location, 2.05);
}

} // namespace

// The worked examples of JCGM 101:2008 section 9, calculated by the GUM engine and by the Monte Carlo
// method with a fixed seed, held against the published figures within their sampling error.
#include "engine/calculation.h"
#include "engine/evaluation_builder.h"
#include "montecarlo/monte_carlo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TMonteCarloResult RunFixed(TOrmetaCalc& calc, int64_t trials, int32_t digits = 2)
{
    CalcEvaluation(calc);
    TMonteCarloOptions options;
    options.Trials = trials;
    options.Digits = digits;
    return RunMonteCarlo(calc, GumResultOf(calc), options);
}

// 9.2: Y = X1 + X2 + X3 + X4, each input of expectation 0 and standard deviation 1.
TOrmetaCalc AdditiveModel(uint8_t distribution)
{
    TOrmetaCalc calc;
    calc.OutputName = "Y";
    calc.ModelFormula = "X1+X2+X3+X4";
    calc.ConfidenceLevel = 0.95;
    calc.CoverageMethod = MethodNormal;
    for (const char* name : {"X1", "X2", "X3", "X4"})
        AddTypeB(calc, name, 0, 1, distribution);
    return calc;
}

TEST(PublishedCases, AdditiveModelGaussianInputs)
{
    TOrmetaCalc calc = AdditiveModel(DistNormal);
    const TMonteCarloResult result = RunFixed(calc, 1000000);
    EXPECT_NEAR(result.Sample.Mean, 0, 0.01);
    EXPECT_NEAR(result.Sample.StdUncertainty, 2, 0.01);
    EXPECT_NEAR(result.Sample.Symmetric.Low, -3.92, 0.02);
    EXPECT_NEAR(result.Sample.Symmetric.High, 3.92, 0.02);
    // For a symmetric output the shortest interval's position is poorly determined, its width is not.
    EXPECT_NEAR(result.Sample.Shortest.High - result.Sample.Shortest.Low, 7.84, 0.03);
    EXPECT_LE(result.Sample.Shortest.High - result.Sample.Shortest.Low,
              result.Sample.Symmetric.High - result.Sample.Symmetric.Low);
    EXPECT_EQ(result.Validation.Validated, true);
}

// d = 0.04 against delta = 0.05 for u = 2.0 with two significant digits: 10^6 trials do not settle it
// (the standard deviation of d is about 0.005), the adaptive procedure goes on until they do.
TEST(PublishedCases, AdditiveModelRectangularInputs)
{
    TOrmetaCalc calc = AdditiveModel(DistUniform);
    const TMonteCarloResult result = RunFixed(calc, 1000000);
    EXPECT_NEAR(result.Sample.StdUncertainty, 2, 0.01);
    EXPECT_NEAR(result.Sample.Symmetric.Low, -3.88, 0.02);
    EXPECT_NEAR(result.Sample.Symmetric.High, 3.88, 0.02);
    EXPECT_DOUBLE_EQ(result.Validation.Tolerance, 0.05);
    ASSERT_TRUE(result.Validation.DLow && result.Validation.DeviationLow);
    EXPECT_NEAR(*result.Validation.DLow, 0.04, 0.02);
    EXPECT_NEAR(*result.Validation.DeviationLow, 0.005, 0.003);
    EXPECT_EQ(result.Validation.Settled, false);
    EXPECT_FALSE(result.Validation.Validated);

    const TMonteCarloResult adaptive = RunFixed(calc, 0);
    EXPECT_FALSE(adaptive.CapReached);
    EXPECT_EQ(adaptive.Validation.Settled, true);
    EXPECT_EQ(adaptive.Validation.Validated, true);
}

// 9.3: mass calibration, in milligrams and kilograms per cubic metre. The product term makes the
// first-order GUM uncertainty (0.054 mg) too small against the Monte Carlo 0.075 mg.
TEST(PublishedCases, MassCalibration)
{
    TOrmetaCalc calc;
    calc.OutputName = "dm";
    calc.ModelFormula = "(mRc+dmRc)*(1+(ra-1.2)*(1/rw-1/rr))-100000";
    calc.ConfidenceLevel = 0.95;
    calc.CoverageMethod = MethodNormal;
    AddTypeB(calc, "mRc", 100000, 0.050, DistNormal);
    AddTypeB(calc, "dmRc", 1.234, 0.020, DistNormal);
    AddTypeB(calc, "ra", 1.20, 0.10 / std::sqrt(3.0), DistUniform);
    AddTypeB(calc, "rw", 8000, 1000 / std::sqrt(3.0), DistUniform);
    AddTypeB(calc, "rr", 8000, 50 / std::sqrt(3.0), DistUniform);

    for (const int32_t digits : {1, 2}) {
        const TMonteCarloResult result = RunFixed(calc, 1000000, digits);
        EXPECT_NEAR(calc.CombinedUncertainty, 0.0539, 0.00005);
        EXPECT_NEAR(result.Sample.Mean, 1.2340, 0.0003);
        EXPECT_NEAR(result.Sample.StdUncertainty, 0.0754, 0.0003);
        EXPECT_NEAR(result.Sample.Shortest.Low, 1.0834, 0.002);
        EXPECT_NEAR(result.Sample.Shortest.High, 1.3825, 0.002);
        ASSERT_TRUE(result.Validation.DLow && result.Validation.DHigh);
        EXPECT_NEAR(*result.Validation.DLow, 0.045, 0.003);
        EXPECT_NEAR(*result.Validation.DHigh, 0.043, 0.003);
        EXPECT_EQ(result.Validation.Validated, false);
    }
}

// The adaptive procedure on 9.2.2: it stops once the batch results are stable to delta = 0.05 and
// gives the same interval.
TEST(PublishedCases, AdaptiveProcedureStopsWithinTolerance)
{
    TOrmetaCalc calc = AdditiveModel(DistNormal);
    const TMonteCarloResult result = RunFixed(calc, 0);
    EXPECT_TRUE(result.Adaptive);
    EXPECT_FALSE(result.CapReached);
    EXPECT_GE(result.Trials, 20000);
    EXPECT_EQ(result.Trials % 10000, 0);
    EXPECT_NEAR(result.Sample.Symmetric.High, 3.92, 0.05);
}

} // namespace

// Properties of a Monte Carlo run: reproducible whatever the thread count, failed trials counted or
// refusing the result, cancellation, correlated and nested inputs, and the GUM result missing.
#include "engine/calculation.h"
#include "engine/evaluation_builder.h"
#include "montecarlo/monte_carlo.h"
#include "montecarlo/sampled_evaluation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace {

TMonteCarloResult Propagate(const TOrmetaCalc& calc, int64_t trials, int32_t threads = 0, uint64_t seed = DefaultSeed)
{
    TMonteCarloOptions options;
    options.Trials = trials;
    options.Threads = threads;
    options.Seed = seed;
    return RunMonteCarlo(calc, GumResultOf(calc), options);
}

// Every kind of draw at once: t, rectangular, a correlated pair, a nested evaluation, failing trials.
TOrmetaCalc MixedModel()
{
    TOrmetaCalc calc;
    calc.OutputName = "Y";
    calc.ModelFormula = "sqrt(A)+B*C+N";
    AddTypeA(calc, "A", 4.7, 1, 11);
    AddTypeB(calc, "B", 1, 0.2, DistUniform);
    AddTypeB(calc, "C", 2, 0.1, DistNormal);
    TOrmetaCalc& nested = AddNestedCalc(calc, "N", "D^2");
    AddTypeB(nested, "D", 1, 0.1, DistTriangular);
    calc.Correlation = {{1, 0, 0, 0}, {0, 1, 0.5, 0}, {0, 0.5, 1, 0}, {0, 0, 0, 1}};
    return calc;
}

bool SameBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

TEST(MonteCarlo, SameSeedGivesIdenticalResultsOnOneAndTwoThreads)
{
    const TOrmetaCalc calc = MixedModel();
    const TMonteCarloResult one = Propagate(calc, 50500, 1);
    const TMonteCarloResult two = Propagate(calc, 50500, 2);
    EXPECT_GT(one.FailedTrials, 0);
    EXPECT_EQ(one.FailedTrials, two.FailedTrials);
    EXPECT_TRUE(SameBits(one.Sample.Mean, two.Sample.Mean));
    EXPECT_TRUE(SameBits(one.Sample.StdUncertainty, two.Sample.StdUncertainty));
    EXPECT_TRUE(SameBits(one.Sample.Symmetric.Low, two.Sample.Symmetric.Low));
    EXPECT_TRUE(SameBits(one.Sample.Shortest.High, two.Sample.Shortest.High));
    EXPECT_EQ(one.Sample.Histogram.Counts, two.Sample.Histogram.Counts);

    const TMonteCarloResult other = Propagate(calc, 50500, 2, DefaultSeed + 1);
    EXPECT_FALSE(SameBits(one.Sample.Mean, other.Sample.Mean));
}

// sqrt(X) with X ~ N(mu, 1) fails where X < 0: 0.05 % of the trials for mu = 3.3, 0.13 % for mu = 3.
TEST(MonteCarlo, FailedTrialsAreCountedAndTooManyRefuseTheResult)
{
    TOrmetaCalc calc;
    calc.OutputName = "Y";
    calc.ModelFormula = "sqrt(X)";
    AddTypeB(calc, "X", 3.3, 1, DistNormal);
    const TMonteCarloResult result = Propagate(calc, 200000);
    EXPECT_NEAR(result.FailedTrials, 0.000483 * 200000, 40);
    EXPECT_EQ(result.Trials, 200000);

    calc.TypeB[0]->Value = 3;
    try {
        Propagate(calc, 200000);
        FAIL() << "refused expected";
    }
    catch (const EMonteCarlo& refused) {
        EXPECT_NE(std::string(refused.what()).find(" з 200000 "), std::string::npos) << refused.what();
    }
}

TEST(MonteCarlo, CancelledRunRaises)
{
    const TOrmetaCalc calc = MixedModel();
    TMonteCarloControl control;
    control.Cancel = true;
    TMonteCarloOptions options;
    EXPECT_THROW(RunMonteCarlo(calc, std::nullopt, options, &control), EMonteCarloCancelled);
}

// Y = X1^2 + X2^2 at X1 = X2 = 0: the GUM gives u_c = 0, the Monte Carlo method a chi-square with two
// degrees of freedom (mean 2, u = 2).
TEST(MonteCarlo, GumResultNotAvailable)
{
    TOrmetaCalc calc;
    calc.OutputName = "Y";
    calc.ModelFormula = "X1^2+X2^2";
    AddTypeB(calc, "X1", 0, 1, DistNormal);
    AddTypeB(calc, "X2", 0, 1, DistNormal);
    CalcEvaluation(calc);
    EXPECT_EQ(calc.CombinedUncertainty, 0);
    EXPECT_FALSE(GumResultOf(calc));
    const TMonteCarloResult result = Propagate(calc, 200000);
    EXPECT_NEAR(result.Sample.Mean, 2, 0.03);
    EXPECT_NEAR(result.Sample.StdUncertainty, 2, 0.03);
    EXPECT_FALSE(result.Validation.Validated);
    EXPECT_FALSE(result.Validation.DLow);
}

struct TCorrelationCase {
    const char* Name;
    uint8_t Distribution;
    double R;
    double ExpectedU; // of X1 + X2 with u(X1) = u(X2) = 1
};

TEST(MonteCarlo, CorrelatedInputsThroughTheCopula)
{
    const TCorrelationCase cases[] = {
        {"normal r=0.5", DistNormal, 0.5, std::sqrt(3.0)},
        {"normal r=-1", DistNormal, -1, 0},
        {"uniform r=1", DistUniform, 1, 2},
    };
    for (const TCorrelationCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOrmetaCalc calc;
        calc.OutputName = "Y";
        calc.ModelFormula = "X1+X2";
        AddTypeB(calc, "X1", 0, 1, c.Distribution);
        AddTypeB(calc, "X2", 0, 1, c.Distribution);
        calc.Correlation = {{1, c.R}, {c.R, 1}};
        EXPECT_NEAR(Propagate(calc, 200000).Sample.StdUncertainty, c.ExpectedU, 0.01 + 0.01 * c.ExpectedU);
    }
}

TEST(MonteCarlo, ImpossibleCorrelationMatrixIsRefused)
{
    TOrmetaCalc calc;
    calc.OutputName = "Y";
    calc.ModelFormula = "X1+X2+X3";
    for (const char* name : {"X1", "X2", "X3"})
        AddTypeB(calc, name, 0, 1, DistNormal);
    // Refused in the words of the GUM calculation: an impossible set, and a coefficient out of range.
    for (const TMatDouble& r : {TMatDouble{{1, 0.9, 0.9}, {0.9, 1, -0.9}, {0.9, -0.9, 1}},
                                TMatDouble{{1, 1.2, 0}, {1.2, 1, 0}, {0, 0, 1}}}) {
        calc.Correlation = r;
        std::string gum;
        try {
            CalcEvaluation(calc);
        }
        catch (const ECalculation& refused) {
            gum = refused.what();
        }
        ASSERT_FALSE(gum.empty());
        try {
            Propagate(calc, 1000);
            ADD_FAILURE() << "not refused";
        }
        catch (const EMonteCarlo& refused) {
            EXPECT_EQ(refused.what(), gum);
        }
    }
}

// A nested evaluation is drawn and evaluated in every trial: Y = N^2 with N = A + B, both N(0, 1), is
// chi-square-like (2 times chi-square with one degree of freedom: mean 2, u = 2 sqrt 2), not N's Gaussian.
TEST(MonteCarlo, NestedEvaluationIsPropagatedTrialByTrial)
{
    TOrmetaCalc calc;
    calc.OutputName = "Y";
    calc.ModelFormula = "N^2";
    TOrmetaCalc& nested = AddNestedCalc(calc, "N", "A+B");
    AddTypeB(nested, "A", 0, 1, DistNormal);
    AddTypeB(nested, "B", 0, 1, DistNormal);
    const TMonteCarloResult result = Propagate(calc, 400000);
    EXPECT_NEAR(result.Sample.Mean, 2, 0.02);
    EXPECT_NEAR(result.Sample.StdUncertainty, 2 * std::sqrt(2.0), 0.03);
}

struct TToleranceCase {
    double U;
    int32_t Digits;
    double Delta;
};

TEST(MonteCarlo, NumericalTolerance)
{
    const TToleranceCase cases[] = {
        {0.0754, 2, 0.0005}, {0.0754, 1, 0.005}, {2, 2, 0.05}, {2, 1, 0.5},
        {0.0996, 2, 0.005},  {0.0996, 1, 0.05},  {123, 2, 5},  {0, 2, 0},
    };
    for (const TToleranceCase& c : cases)
        EXPECT_NEAR(NumericalTolerance(c.U, c.Digits), c.Delta, c.Delta * 1e-12) << c.U << " " << c.Digits;
}

} // namespace

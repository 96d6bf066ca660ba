// The verdict on the GUM result: its tolerance from the GUM's u(y), given only once the simulation has
// settled it, and the warning of a sample too small for its level of confidence.
#include "engine/calculation.h"
#include "engine/evaluation_builder.h"
#include "files/evaluation_file.h"
#include "model/correlation_fit.h"
#include "montecarlo/monte_carlo.h"

#include <gtest/gtest.h>

namespace {

TMonteCarloResult Propagate(TOrmetaCalc& calc, int64_t trials, uint64_t seed = DefaultSeed)
{
    CalcEvaluation(calc);
    TMonteCarloOptions options;
    options.Trials = trials;
    options.Seed = seed;
    return RunMonteCarlo(calc, GumResultOf(calc), options);
}

struct TRatioCase {
    double B;
    double UB;
    int Seeds;
};

// y = a/b with a = 1 ± 0.1 and b normal: heavy tails, a Monte Carlo u(y) that grows without bound with
// the trials (1.3e5 for b = 0.2 ± 0.1), so a tolerance taken from it passes any interval. Taken from the
// GUM's u(y), the GUM interval is never validated against the skewed Monte Carlo one.
TEST(Validation, ToleranceComesFromTheGumUncertainty)
{
    const TRatioCase cases[] = {{0.2, 0.1, 1}, {1, 0.35, 10}};
    for (const TRatioCase& c : cases) {
        TOrmetaCalc calc;
        calc.OutputName = "y";
        calc.ModelFormula = "a/b";
        AddTypeB(calc, "a", 1, 0.1, DistNormal);
        AddTypeB(calc, "b", c.B, c.UB, DistNormal);
        for (int seed = 1; seed <= c.Seeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "b = " << c.B << ", seed " << seed);
            const TMonteCarloResult result = Propagate(calc, 100000, seed);
            EXPECT_DOUBLE_EQ(result.Validation.Tolerance, NumericalTolerance(calc.CombinedUncertainty, 2));
            EXPECT_NE(result.Validation.Validated, true);
        }
    }
}

// The shipped thermometer example: d about 0.00035 against delta = 0.0005, which a run of 10^5 trials
// cannot tell apart; the adaptive procedure draws on until it can, and every seed gives one verdict.
TEST(Validation, AdaptiveVerdictDoesNotDependOnTheSeed)
{
    const auto calc = LoadEvaluationFromFile(ORMETA_SOURCE_DIR "/examples/thermometer.orm");
    FitCorrelationToInputs(*calc);
    CalcEvaluation(*calc);
    TMonteCarloOptions options;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        options.Seed = seed;
        const TMonteCarloResult result = RunMonteCarlo(*calc, GumResultOf(*calc), options);
        EXPECT_FALSE(result.CapReached);
        EXPECT_EQ(result.Validation.Settled, true);
        EXPECT_EQ(result.Validation.Validated, true);
    }
    // A fixed run that cannot settle it says so instead of a verdict.
    options.Trials = 20000;
    const TMonteCarloResult small = RunMonteCarlo(*calc, GumResultOf(*calc), options);
    EXPECT_EQ(small.Validation.Settled, false);
    EXPECT_FALSE(small.Validation.Validated);
}

// Fewer than 100/(1 - p) values read the interval's ends from the sample's extremes (JCGM 101 7.2.2).
TEST(Validation, TooFewTrialsForTheLevelAreWarnedOf)
{
    TOrmetaCalc calc;
    calc.OutputName = "y";
    calc.ModelFormula = "a";
    calc.ConfidenceLevel = 0.9545;
    AddTypeB(calc, "a", 1, 0.1, DistNormal);
    const struct {
        int64_t Trials;
        size_t Warnings;
    } cases[] = {{20, 1}, {2197, 1}, {2198, 0}, {100000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Trials);
        const TMonteCarloResult result = Propagate(calc, c.Trials);
        ASSERT_EQ(result.Warnings.size(), c.Warnings);
        if (c.Warnings > 0) {
            EXPECT_EQ(result.Warnings[0].Code, "mc-trials");
            EXPECT_EQ(result.Warnings[0].Evaluation, "y");
            EXPECT_NE(result.Warnings[0].English.find("2198"), std::string::npos) << result.Warnings[0].English;
        }
    }
}

} // namespace

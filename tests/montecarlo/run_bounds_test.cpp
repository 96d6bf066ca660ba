// The edges of a run: failed trials blamed on the evaluation that fails, the trial cap and the memory
// checked before anything is allocated, cancellation inside a block, and values near the largest double.
#include "engine/evaluation_builder.h"
#include "montecarlo/monte_carlo.h"
#include "montecarlo/sampled_evaluation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

TMonteCarloOptions Fixed(int64_t trials)
{
    TMonteCarloOptions options;
    options.Trials = trials;
    return options;
}

std::string Refusal(const TOrmetaCalc& calc, const TMonteCarloOptions& options)
{
    try {
        RunMonteCarlo(calc, std::nullopt, options);
    }
    catch (const EMonteCarlo& refused) {
        return refused.what();
    }
    return "";
}

// Outer = Inner * 2 with Inner = sqrt(p), p uniform on [-0.1, 1]: a tenth of the trials fail, in Inner.
TEST(RunBounds, FailedTrialsNameTheEvaluationThatFails)
{
    TOrmetaCalc calc;
    calc.OutputName = "Outer";
    calc.ModelFormula = "Inner*2";
    TOrmetaCalc& inner = AddNestedCalc(calc, "Inner", "sqrt(p)");
    AddTypeB(inner, "p", 0.45, 0.55 / std::sqrt(3.0), DistUniform);
    const std::string refused = Refusal(calc, Fixed(10000));
    EXPECT_NE(refused.find("«Inner»"), std::string::npos) << refused;
    EXPECT_EQ(refused.find("«Outer»"), std::string::npos) << refused;
}

struct TLevelCase {
    double Level;
    int64_t Trials;           // 0: the adaptive procedure
    uint64_t Memory;          // bytes available to the sample; 0: the system's
    const char* Refusal;      // a part of the refusal, or null for a run
};

// y = a from three observations: t with two degrees of freedom has no variance, so the adaptive
// procedure never stabilises and runs to its cap.
TEST(RunBounds, TrialCapAndMemoryHoldAtAnyLevel)
{
    TOrmetaCalc calc;
    calc.OutputName = "y";
    calc.ModelFormula = "a";
    AddTypeA(calc, "a", 1, 1, 3);
    const TLevelCase cases[] = {
        {0.99999, 0, 0, nullptr},
        {0.9999999, 0, 0, "10000000"},
        {0.95, 1000000, 4000000, "1000000 випробувань потребують 8 МБ"},
        {0.95, 1000000, 8000000, nullptr},
    };
    for (const TLevelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Level << " " << c.Trials << " " << c.Memory);
        calc.ConfidenceLevel = c.Level;
        TMonteCarloOptions options = Fixed(c.Trials);
        if (c.Memory > 0)
            options.AvailableMemory = c.Memory;
        if (c.Refusal) {
            const std::string refused = Refusal(calc, options);
            EXPECT_NE(refused.find(c.Refusal), std::string::npos) << refused;
            continue;
        }
        const TMonteCarloResult result = RunMonteCarlo(calc, std::nullopt, options);
        EXPECT_LE(result.Trials, AdaptiveTrialCap);
        EXPECT_EQ(result.CapReached, c.Trials == 0);
    }
}

// A block is left at the next part once cancel is set: the copula's rows, the inputs, the nested
// evaluations; and the copula's coefficients, solved before the first trial, at the next pair.
TEST(RunBounds, CancelStopsInsideABlock)
{
    TOrmetaCalc calc;
    calc.OutputName = "y";
    calc.ModelFormula = "a+b+N";
    AddTypeA(calc, "a", 1, 1, 4);
    AddTypeB(calc, "b", 1, 1, DistTriangular);
    AddTypeB(AddNestedCalc(calc, "N", "c"), "c", 0, 1, DistNormal);
    calc.Correlation = {{1, 0.5, 0}, {0.5, 1, 0}, {0, 0, 1}};
    const TSampledEvaluation model(calc, '.');
    std::vector<double> out(BlockTrials, -1);
    std::vector<int32_t> failedAt(BlockTrials, 0);
    std::atomic<bool> cancel{false};
    TRandomStream stream(1, 0);
    TDrawSpace space;
    ASSERT_TRUE(model.Draw(stream, BlockTrials, out.data(), failedAt.data(), cancel, space));
    cancel = true;
    std::fill(out.begin(), out.end(), -1);
    EXPECT_FALSE(model.Draw(stream, BlockTrials, out.data(), failedAt.data(), cancel, space));
    EXPECT_EQ(out[0], -1); // the model was not evaluated
    EXPECT_THROW(TSampledEvaluation(calc, '.', &cancel), EMonteCarloCancelled);
}

// Values near the largest double: their sum overflows, their mean and spread do not. Values of
// +-DBL_MAX have a standard deviation just above it: an error, never "INF" as a result.
TEST(RunBounds, ValuesNearTheLargestDouble)
{
    TOrmetaCalc calc;
    calc.OutputName = "y";
    calc.ModelFormula = "x";
    AddTypeB(calc, "x", 1.6e308, 1e307 / std::sqrt(3.0), DistUniform);
    const TMonteCarloResult result = RunMonteCarlo(calc, std::nullopt, Fixed(100000));
    EXPECT_NEAR(result.Sample.Mean / 1.6e308, 1, 1e-3);
    EXPECT_NEAR(result.Sample.StdUncertainty / (1e307 / std::sqrt(3.0)), 1, 1e-2);

    calc.ModelFormula = "largest*x/sqrt(x^2)";
    calc.TypeB[0]->Value = 0;
    calc.TypeB[0]->StdUncertainty = 1;
    AddTypeB(calc, "largest", DBL_MAX, 0, DistNormal);
    const std::string refused = Refusal(calc, Fixed(10000));
    EXPECT_NE(refused.find("виходить за межі"), std::string::npos) << refused;
}

} // namespace

// The probability of conformance, the decision rules and the global risks against reference figures
// computed independently (mpmath, 30 digits), and the refusals of input that admits no assessment.
#include "conformity/conformity.h"
#include "text/language.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Shorthand for a tolerance limit that is absent.
constexpr auto None = std::nullopt;

// The fourth field is the degrees of freedom, where 0 stands for infinite, as the Student cases
// show; k defaults to 2, so U = 2u.
TGumResult Normal(double y, double u, double k = 2)
{
    return {y, u, k, 0, MethodNormal};
}

// The guard factor r defaults to 1; either limit may be absent.
TConformitySetup SetupOf(std::optional<double> lower, std::optional<double> upper,
                         TDecisionRule rule = TDecisionRule::Simple, double r = 1)
{
    TConformitySetup setup;
    setup.Limits = {lower, upper};
    setup.Rule = rule;
    setup.GuardFactor = r;
    return setup;
}

// A Tolerance of 0 demands an exact match.
struct TProbabilityCase {
    const char* Name;
    TGumResult Gum;
    TConformitySetup Setup;
    double Expected;
    double Tolerance;
};

class ProbabilityOfConformance : public testing::TestWithParam<TProbabilityCase> {};

TEST_P(ProbabilityOfConformance, MatchesTheReference)
{
    const TProbabilityCase& c = GetParam();
    // Only the probability of conformance is compared here.
    EXPECT_NEAR(AssessConformity(c.Setup, c.Gum).Probability, c.Expected, c.Tolerance);
}

// Tolerances follow the size of the figure, e.g. 1e-22 for a tail of about 1e-9. UniformHalfway:
// the half-width is sqrt(3) ≈ 1.732, so a limit at sqrt(3)/2 leaves (sqrt(3)/2 + sqrt(3)) / (2
// sqrt(3)) = 0.75 inside.
INSTANTIATE_TEST_SUITE_P(
    Reference, ProbabilityOfConformance,
    testing::Values(
        // y = T_U - 2u: 97.725 %.
        TProbabilityCase{"NormalTwoUBelowUpper", Normal(10, 0.1), SetupOf(None, 10.2), 0.977249868051821, 1e-12},
        // z = 1.645: 95.00 %.
        TProbabilityCase{"NormalZ1645", Normal(0, 1), SetupOf(None, 1.645), 0.950015094460879, 1e-12},
        // Student's t scaled by u_c, not by its own standard deviation: nu = 4 gives 94.19 %.
        TProbabilityCase{"Student4", {10, 0.1, 2.87, 4, MethodStudent}, SetupOf(None, 10.2), 0.941941738241592, 1e-12},
        // Student with infinite degrees of freedom is the normal distribution.
        TProbabilityCase{
            "StudentInfinite", {10, 0.1, 2, 0, MethodStudent}, SetupOf(None, 10.2), 0.977249868051821, 1e-12},
        TProbabilityCase{"NormalTwoSided", Normal(0, 1), SetupOf(-1.96, 1.96), 0.950004209703559, 1e-12},
        // A lower limit alone, above the value: the small tail keeps its digits.
        TProbabilityCase{"NormalLowerFarAbove", Normal(0, 1), SetupOf(6, None), 9.86587645037698e-10, 1e-22},
        // Rectangular of half-width sqrt(3) u_c: linear inside, 0 or 1 beyond.
        TProbabilityCase{
            "UniformHalfway", {0, 1, 1.65, 0, MethodUniform}, SetupOf(None, std::numbers::sqrt3 / 2), 0.75, 1e-15},
        TProbabilityCase{"UniformWhollyInside", {0, 1, 1.65, 0, MethodUniform}, SetupOf(-2, 2), 1, 0},
        TProbabilityCase{"UniformWhollyOutside", {0, 1, 1.65, 0, MethodUniform}, SetupOf(2, 3), 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// GuardBand is the expected w, and Acceptance the expected interval of accepted values.
struct TDecisionCase {
    const char* Name;
    TDecisionRule Rule;
    double R;
    double Y;
    std::optional<double> Lower, Upper;
    TDecision Expected;
    double GuardBand;
    TInterval Acceptance;
};

// Infinite bounds are compared exactly, because inf − inf is NaN and EXPECT_NEAR would fail on it.
void ExpectNearOrInfinite(double actual, double expected)
{
    if (std::isinf(expected)) {
        EXPECT_EQ(actual, expected);
    }
    else {
        EXPECT_NEAR(actual, expected, 1e-12);
    }
}

class DecisionRule : public testing::TestWithParam<TDecisionCase> {};

// u_c = 0.05, k = 2: U = 0.1.
TEST_P(DecisionRule, DecidesWithTheGuardBandAndStatesItsRisk)
{
    const TDecisionCase& c = GetParam();
    // Normal gives k = 2, so U = 0.1 for every case.
    const TConformityResult result = AssessConformity(SetupOf(c.Lower, c.Upper, c.Rule, c.R), Normal(c.Y, 0.05));
    EXPECT_EQ(result.Decision, c.Expected);
    EXPECT_NEAR(result.GuardBand, c.GuardBand, 1e-15);
    ExpectNearOrInfinite(result.Acceptance.Low, c.Acceptance.Low);
    ExpectNearOrInfinite(result.Acceptance.High, c.Acceptance.High);
    // The risk of the decision taken: that an accepted item does not conform, or a rejected one does.
    EXPECT_NEAR(result.SpecificRisk, IsAcceptance(c.Expected) ? 1 - result.Probability : result.Probability, 1e-15);
}

// Marks the open side of a one-sided acceptance interval, e.g. {-Inf, 10.4} for an upper limit
// alone.
constexpr double Inf = INFINITY;

// With w = r·U, Guarded with r = 1 narrows [9, 10] to [9.1, 9.9] and r = 0.5 to [9.05, 9.95];
// GuardedRejection widens it to [8.9, 10.1], so 10.05 conforms. NonBinary passes inside [9.1,
// 9.9], gives a conditional pass between that interval and the limits, a conditional fail within w
// beyond a limit (8.95), and fails farther out (10.2).
INSTANTIATE_TEST_SUITE_P(
    Rules, DecisionRule,
    testing::Values(
        TDecisionCase{"SimpleInside", TDecisionRule::Simple, 1, 9.95, 9, 10, TDecision::Conforms, 0, {9, 10}},
        TDecisionCase{"SimpleOutside", TDecisionRule::Simple, 1, 10.01, 9, 10, TDecision::DoesNotConform, 0, {9, 10}},
        TDecisionCase{
            "GuardedInsideTheBand", TDecisionRule::Guarded, 1, 9.95, 9, 10, TDecision::DoesNotConform, 0.1, {9.1, 9.9}},
        TDecisionCase{
            "GuardedHalfBand", TDecisionRule::Guarded, 0.5, 9.92, 9, 10, TDecision::Conforms, 0.05, {9.05, 9.95}},
        TDecisionCase{"GuardedRejectionJustOutside",
                      TDecisionRule::GuardedRejection,
                      1,
                      10.05,
                      9,
                      10,
                      TDecision::Conforms,
                      0.1,
                      {8.9, 10.1}},
        TDecisionCase{"GuardedRejectionBeyond",
                      TDecisionRule::GuardedRejection,
                      1,
                      10.15,
                      9,
                      10,
                      TDecision::DoesNotConform,
                      0.1,
                      {8.9, 10.1}},
        // Non-binary ignores r: w = U.
        TDecisionCase{"NonBinaryPass", TDecisionRule::NonBinary, 3, 9.5, 9, 10, TDecision::Pass, 0.1, {9.1, 9.9}},
        TDecisionCase{"NonBinaryConditionalPass",
                      TDecisionRule::NonBinary,
                      1,
                      9.95,
                      9,
                      10,
                      TDecision::ConditionalPass,
                      0.1,
                      {9.1, 9.9}},
        TDecisionCase{"NonBinaryConditionalFail",
                      TDecisionRule::NonBinary,
                      1,
                      8.95,
                      9,
                      10,
                      TDecision::ConditionalFail,
                      0.1,
                      {9.1, 9.9}},
        TDecisionCase{"NonBinaryFail", TDecisionRule::NonBinary, 1, 10.2, 9, 10, TDecision::Fail, 0.1, {9.1, 9.9}},
        TDecisionCase{
            "UpperOnlyGuarded", TDecisionRule::Guarded, 1, 10.35, None, 10.5, TDecision::Conforms, 0.1, {-Inf, 10.4}},
        TDecisionCase{"LowerOnlyBelow", TDecisionRule::Simple, 1, 4.9, 5, None, TDecision::DoesNotConform, 0, {5, Inf}},
        TDecisionCase{
            "LowerOnlyNonBinaryFail", TDecisionRule::NonBinary, 1, 4.85, 5, None, TDecision::Fail, 0.1, {5.1, Inf}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ProbabilityOfConformance, MonteCarloFractionCarriesItsStandardUncertainty)
{
    // 9772 of 10000 trials fall within the limits.
    const TConformityResult result = AssessConformity(SetupOf(None, 10.2), Normal(10, 0.1), TTrialsWithin{9772, 10000});
    ASSERT_TRUE(result.MonteCarlo);
    EXPECT_DOUBLE_EQ(result.MonteCarlo->Probability, 0.9772);
    // Binomial standard uncertainty sqrt(p(1 − p)/N) = sqrt(0.9772 · 0.0228 / 10000) ≈ 0.00149.
    EXPECT_NEAR(result.MonteCarlo->StdUncertainty, std::sqrt(0.9772 * 0.0228 / 10000), 1e-15);
    // Without trials, no Monte Carlo figure is given.
    EXPECT_FALSE(AssessConformity(SetupOf(None, 10.2), Normal(10, 0.1)).MonteCarlo);
}

struct TRiskCase {
    const char* Name;
    TGumResult Gum;
    TConformitySetup Setup;
    TProcessDistribution Process;
    TGlobalRisks Expected;
};

class GlobalRisk : public testing::TestWithParam<TRiskCase> {};

TEST_P(GlobalRisk, MatchesTheReferenceIntegral)
{
    const TRiskCase& c = GetParam();
    TConformitySetup setup = c.Setup;
    // The process distribution is set here because SetupOf takes none; the global risks are
    // expected only when it is present.
    setup.Process = c.Process;
    const TConformityResult result = AssessConformity(setup, c.Gum);
    ASSERT_TRUE(result.Global);
    EXPECT_NEAR(result.Global->FalseAcceptance, c.Expected.FalseAcceptance, 1e-9);
    EXPECT_NEAR(result.Global->FalseRejection, c.Expected.FalseRejection, 1e-9);
    EXPECT_NEAR(result.Global->ConditionalFalseAcceptance, c.Expected.ConditionalFalseAcceptance, 1e-9);
}

// The process is {mean, sigma_p}. In the Guarded case, u = 1 and k = 2 give w = U = 2, so limits
// of ±8 accept only within ±6.
INSTANTIATE_TEST_SUITE_P(
    Reference, GlobalRisk,
    testing::Values(
        // sigma_p = 4, sigma_m = 1, limits +-8, simple acceptance: PFA 0.8006 %, PFR 1.4851 %.
        TRiskCase{"Simple", Normal(0, 1), SetupOf(-8, 8), {0, 4}, {0.008006084834, 0.01485088421, 0.008448312275}},
        // sigma_p = 0.5102, sigma_m = sigma_p / 4, limits +-1: PFA 0.8709 %, conditional PFA 0.9238 %.
        TRiskCase{"NarrowMeasurement",
                  Normal(0, 0.5102 / 4),
                  SetupOf(-1, 1),
                  {0, 0.5102},
                  {0.008709162935, 0.01595247596, 0.009237916035}},
        // Guarded acceptance with w = U = 2 trades false acceptance for false rejection.
        TRiskCase{"Guarded",
                  Normal(0, 1),
                  SetupOf(-8, 8, TDecisionRule::Guarded),
                  {0, 4},
                  {0.0001946147747, 0.1003044463, 0.0002277821562}},
        // A rectangular measurement distribution, with its kinks at sqrt(3) u_c from the limits.
        TRiskCase{"Uniform",
                  {0, 1, 1.65, 0, MethodUniform},
                  SetupOf(-8, 8),
                  {0, 4},
                  {0.008826763937, 0.0156363948, 0.009313977099}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TRefusalCase {
    const char* Name;
    TConformitySetup Setup;
    std::optional<TGumResult> Gum;
    // Each language's expected text is matched as a substring of the message.
    const char* Ukrainian; // the field each message names
    const char* Russian;
    const char* English;
};

class Refusal : public testing::TestWithParam<TRefusalCase> {};

TEST_P(Refusal, NamesTheFieldInEachLanguage)
{
    const TRefusalCase& c = GetParam();
    const std::pair<TLanguage, const char*> languages[] = {
        {TLanguage::Ukrainian, c.Ukrainian}, {TLanguage::Russian, c.Russian}, {TLanguage::English, c.English}};
    for (const auto& [language, field] : languages) {
        SetCurrentLanguage(language);
        // Only EConformity is caught; any other exception escapes and fails the test.
        try {
            AssessConformity(c.Setup, c.Gum);
            ADD_FAILURE() << "accepted";
        }
        catch (const EConformity& failure) {
            EXPECT_NE(std::string(failure.what()).find(field), std::string::npos) << failure.what();
        }
    }
    // The test leaves English as the current language.
    SetCurrentLanguage(TLanguage::English);
}

TConformitySetup WithProcess(double sd)
{
    // Limits of ±1 around a process mean of 0; only the deviation varies.
    TConformitySetup setup = SetupOf(-1, 1);
    setup.Process = TProcessDistribution{0, sd};
    return setup;
}

// NonBinaryBandTooWide: u = 0.25 gives U = 0.5, and removing w = U from each side of [9, 10]
// leaves an interval of zero width. NoUncertainty passes no GUM result at all, while
// ZeroUncertainty passes u = 0.
INSTANTIATE_TEST_SUITE_P(
    BadInput, Refusal,
    testing::Values(TRefusalCase{"LowerAboveUpper", SetupOf(10, 9), Normal(9.5, 0.1), "нижня межа", "нижняя граница",
                                 "lower limit"},
                    TRefusalCase{"LowerEqualsUpper", SetupOf(10, 10), Normal(9.5, 0.1), "нижня межа", "нижняя граница",
                                 "lower limit"},
                    TRefusalCase{"NoLimit", SetupOf(None, None), Normal(9.5, 0.1), "Межі допуску", "Границы допуска",
                                 "Tolerance limits"},
                    TRefusalCase{"InfiniteLimit", SetupOf(None, Inf), Normal(9.5, 0.1), "Межі допуску",
                                 "Границы допуска", "Tolerance limits"},
                    // U = 0.6 on each side of a tolerance 1 wide: nothing left to accept.
                    TRefusalCase{"GuardBandTooWide", SetupOf(9, 10, TDecisionRule::Guarded), Normal(9.5, 0.3),
                                 "Захисна смуга", "Защитная полоса", "guard band"},
                    TRefusalCase{"NonBinaryBandTooWide", SetupOf(9, 10, TDecisionRule::NonBinary), Normal(9.5, 0.25),
                                 "Захисна смуга", "Защитная полоса", "guard band"},
                    TRefusalCase{"NegativeGuardFactor", SetupOf(9, 10, TDecisionRule::Guarded, -1), Normal(9.5, 0.1),
                                 "захисної смуги r", "защитной полосы r", "Guard band factor r"},
                    TRefusalCase{"ProcessDeviationZero", WithProcess(0), Normal(0, 0.1), "відхилення процесу",
                                 "отклонение процесса", "Process standard deviation"},
                    TRefusalCase{"ProcessDeviationNegative", WithProcess(-1), Normal(0, 0.1), "відхилення процесу",
                                 "отклонение процесса", "Process standard deviation"},
                    TRefusalCase{"NoUncertainty", SetupOf(9, 10), None, "u_c", "u_c", "u_c"},
                    TRefusalCase{"ZeroUncertainty", SetupOf(9, 10), Normal(9.5, 0), "u_c", "u_c", "u_c"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

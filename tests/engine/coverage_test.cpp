// The coverage step: the methods, the automatic choice and the effective degrees of freedom.
#include "engine/calculation.h"
#include "engine/coverage.h"
#include "engine/effective_dof.h"
#include "evaluation_builder.h"
#include "formula/float_errors.h"
#include "model/constructors.h"
#include "text/language.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

// Results that a failed coverage step must leave alone.
constexpr double StaleFactor = -7;
// Paired with StaleFactor as seeds that no expectation here treats as a result: a run that
// completes must overwrite them, while a failed run is checked by ExpectFailureLeavesResults to
// have left both in place.
constexpr int32_t StaleDof = 77;

// Builds an evaluation with no inputs yet, the requested method and level, and the stale factor
// and degrees of freedom, so each test can tell whether the coverage step wrote its results;
// callers add inputs afterwards. The default level 0.9545 is the one every expected factor in this
// file is computed for.
TOrmetaCalc Evaluation(const std::string& formula, uint8_t method, double level = 0.9545)
{
    TOrmetaCalc calc;
    calc.ModelFormula = formula;
    calc.CoverageMethod = method;
    calc.ConfidenceLevel = level;
    calc.CoverageFactor = StaleFactor;
    calc.EffectiveDof = StaleDof;
    return calc;
}

TEST(Coverage, NormalAndUniformMethods)
{
    TOrmetaCalc calc = Evaluation("2*a", MethodNormal);
    AddTypeA(calc, "a", 1, 0.1);
    CalcEvaluation(calc);
    // 2.0001 is the normal quantile for 0.9545 within the tolerance; the normal method writes
    // EffectiveDof 0 instead of keeping the seeded 77.
    EXPECT_NEAR(calc.CoverageFactor, 2.0001, 1e-9);
    EXPECT_EQ(calc.EffectiveDof, 0);
    EXPECT_EQ(calc.CoverageMethod, MethodNormal);

    calc.CoverageMethod = MethodUniform;
    // Re-seeded so that the uniform run has to write 0 itself rather than pass for correct by
    // keeping the 0 left by the normal run.
    calc.EffectiveDof = StaleDof;
    CalcEvaluation(calc);
    // The uniform factor is the level times √3: 0.9545 · 1.7320508 ≈ 1.65324.
    EXPECT_DOUBLE_EQ(calc.CoverageFactor, 0.9545 * std::sqrt(3.0));
    EXPECT_EQ(calc.EffectiveDof, 0);
    EXPECT_EQ(calc.CoverageMethod, MethodUniform);
}

// Welch-Satterthwaite weighs each input by its contribution c u to the output: with «2*a» the
// coefficient cancels, and one Type A input of 5 observations gives nu = 4.
TEST(Coverage, StudentUsesTheContributionsToTheOutput)
{
    TOrmetaCalc calc = Evaluation("2*a", MethodStudent);
    // Five observations give 4 degrees of freedom; the contribution 2 · 0.1 = 0.2 appears to the
    // fourth power in both u_c⁴ and the single denominator term, so ν_eff = 4 exactly.
    AddTypeA(calc, "a", 1, 0.1, 5);
    CalcEvaluation(calc);
    EXPECT_EQ(calc.EffectiveDof, 4);
    EXPECT_DOUBLE_EQ(calc.CoverageFactor, CoverageQuantile(4, 0.9545));
    EXPECT_EQ(calc.CoverageMethod, MethodStudent);
}

TEST(Coverage, StudentDegreesOfFreedomOfEachKindOfInput)
{
    // «a+b+g»: the contributions are 0.3, 0.4 and 0.5, u_c^4 = 0.25.
    const struct {
        const char* Name;
        std::function<void(TOrmetaCalc&)> Setup;
        int32_t Dof;
    } cases[] = {
        {"given dof everywhere",
         [](TOrmetaCalc& c) {
             // Type A and Type G take their degrees of freedom by assignment on the returned
             // input, Type B as its last argument; the Dof set on g after construction is the one
             // that enters the sum.
             AddTypeA(c, "a", 1, 0.3).Dof = 3;
             AddTypeB(c, "b", 1, 0.4, DistNormal, 5);
             AddTypeG(c, "g", 1, 0.5, 20).Dof = 2;
         },
         6}, // 0.25 / (0.3^4/3 + 0.4^4/5 + 0.5^4/2) = 6.4
        {"prior SD and Type B without dof are infinite",
         [](TOrmetaCalc& c) {
             // With HasPriorSD the Type A input counts as infinite, like the Type B without
             // degrees of freedom, so only g's term 0.5⁴/4 = 0.015625 remains, and 0.25 / 0.015625
             // = 16.
             AddTypeA(c, "a", 1, 0.3).HasPriorSD = true;
             AddTypeB(c, "b", 1, 0.4, DistUniform);
             AddTypeG(c, "g", 1, 0.5, 1).Dof = 4;
         },
         16}, // 0.25 / (0.5^4 / 4)
        {"every input infinite",
         [](TOrmetaCalc& c) {
             // With no finite term EffectiveDof reports 0, which the check below pairs with the
             // quantile at DofLimit.
             AddTypeA(c, "a", 1, 0.3).HasPriorSD = true;
             AddTypeB(c, "b", 1, 0.4, DistNormal);
             AddTypeB(c, "g", 1, 0.5, DistNormal);
         },
         0},
    };
    for (const auto& c : cases) {
        TOrmetaCalc calc = Evaluation("a+b+g", MethodStudent);
        c.Setup(calc);
        CalcEvaluation(calc);
        EXPECT_EQ(calc.EffectiveDof, c.Dof) << c.Name;
        // EffectiveDof 0 stands for infinite degrees of freedom, whose factor is expected to be
        // the quantile at DofLimit.
        EXPECT_DOUBLE_EQ(calc.CoverageFactor, CoverageQuantile(c.Dof == 0 ? DofLimit : c.Dof, 0.9545)) << c.Name;
    }
}

// Welch-Satterthwaite does not depend on the unit: the fourth powers of 1e-100 underflow, those of
// 1e+100 overflow, when they are not taken relative to u_c.
TEST(Coverage, EffectiveDofDoesNotDependOnTheUnit)
{
    // The scales reach past the range of a fourth power: (1e-100)⁴ = 1e-400 is below the smallest
    // double and (1e100)⁴ = 1e400 above the largest.
    for (const double scale : {1e-100, 1e-80, 1.0, 1e80, 1e100}) {
        SCOPED_TRACE(scale);
        TOrmetaCalc single = Evaluation("a", MethodStudent);
        // A sample of 3 gives 2 degrees of freedom; Student's t for 95.45 % with 2 degrees of
        // freedom is about 4.53.
        AddTypeA(single, "a", scale, 0.1 * scale, 3);
        CalcEvaluation(single);
        EXPECT_EQ(single.EffectiveDof, 2);
        EXPECT_DOUBLE_EQ(single.CoverageFactor, CoverageQuantile(2, 0.9545));
        EXPECT_NEAR(single.CoverageFactor, 4.53, 0.01);

        // 0.3, 0.4 and 0.5 with 3, 5 and 2 degrees of freedom: 6.4, truncated 6.
        TOrmetaCalc three = Evaluation("a+b+g", MethodStudent);
        AddTypeA(three, "a", scale, 0.3 * scale).Dof = 3;
        AddTypeB(three, "b", scale, 0.4 * scale, DistNormal, 5);
        AddTypeG(three, "g", scale, 0.5 * scale, 20).Dof = 2;
        CalcEvaluation(three);
        EXPECT_EQ(three.EffectiveDof, 6);
    }
}

TEST(Coverage, NestedEvaluationsBringTheirEffectiveDegreesOfFreedom)
{
    TOrmetaCalc calc = Evaluation("3*x", MethodStudent);
    TOrmetaCalc& x = AddNestedCalc(calc, "x", "a");
    x.CoverageMethod = MethodStudent;
    AddTypeA(x, "a", 1, 0.2, 6);
    CalcEvaluation(calc);
    // The sample of 6 gives x 5 degrees of freedom; the parent sees x as one input carrying them,
    // and the factor 3 cancels as in «2*a», so the parent's ν_eff is 5 too.
    EXPECT_EQ(x.EffectiveDof, 5);
    EXPECT_EQ(calc.EffectiveDof, 5);
}

// GUM G.4.1: the next lower whole number, never a rounding up; a whole number that the arithmetic
// missed by an ulp stays whole.
TEST(TruncateDof, NextLowerWholeNumberAtLeastOne)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double Nu;
        int64_t Truncated;
    } cases[] = {{2.78, 2},          {2.5, 2},         {3.5, 3},        {16.75, 16},        {0.3, 1},
                 {0, 1},             {-5, 1},          {nan, 1},        {3.9999999996, 4},  {4.0000000004, 4},
                 {3.99999, 3},       {0.9999999999, 1}, {341.9, 341},   {341.9999999999, DofLimit},
                 {342, DofLimit},    {1e300, DofLimit}, {inf, DofLimit}};
    // Anything below 1, including 0, negatives and NaN, gives 1; 3.9999999996 and 4.0000000004
    // both give 4 while 3.99999 gives 3; 341.9 still truncates to 341, but from 341.9999999999 up,
    // infinity included, the result is DofLimit.
    for (const auto& c : cases)
        EXPECT_EQ(TruncateDof(c.Nu), c.Truncated) << c.Nu;
}

// Small samples with the figures of an independent calculation (mpmath): ν_eff truncated, and the
// automatic method following ν_eff rather than counting inputs; with infinite degrees of freedom
// (none finite, or ν_eff of 342 and more) the normal factor of today.
TEST(Coverage, AutomaticMethodFollowsTheEffectiveDegreesOfFreedom)
{
    const struct {
        const char* Name;
        const char* Formula;
        std::function<void(TOrmetaCalc&)> Setup;
        uint8_t Method;
        int32_t Dof;
        double Factor;
        double Expanded;
    } cases[] = {
        {"two samples of 3: nu = 2.78 truncated to 2", "a+b",
         [](TOrmetaCalc& c) {
             // Two samples of 3, each with 2 degrees of freedom: u_c² = 1 + 0.2025 = 1.2025, ν =
             // 1.446 / (0.5 + 0.0205) ≈ 2.78, truncated to 2; the expanded value is 4.526551 ·
             // √1.2025 ≈ 4.96375.
             AddTypeA(c, "a", 0, 1, 3);
             AddTypeA(c, "b", 0, 0.45, 3);
         },
         MethodStudent, 2, 4.526551, 4.963750},
        {"a sample of 3 with 97 % of u_c² against two normal Type B", "a+b+c",
         [](TOrmetaCalc& c) {
             // u_c² = 0.0289 + 2 · 0.00044944 ≈ 0.0298, of which the sample holds about 97 %; ν =
             // 2 · (0.0298 / 0.0289)² ≈ 2.13, truncated to 2, and 4.526551 · 0.172624 ≈ 0.78139.
             AddTypeA(c, "a", 0, 0.17, 3);
             AddTypeB(c, "b", 0, 0.0212, DistNormal);
             AddTypeB(c, "c", 0, 0.0212, DistNormal);
         },
         MethodStudent, 2, 4.526551, 0.781389},
        {"no finite degrees of freedom", "b+c",
         [](TOrmetaCalc& c) {
             AddTypeB(c, "b", 0, 0.3, DistNormal);
             // Neither input has finite degrees of freedom, so the choice is normal with
             // EffectiveDof 0, and u_c = √(0.09 + 0.16) = 0.5.
             AddTypeA(c, "c", 0, 0.4).HasPriorSD = true;
         },
         MethodNormal, 0, 2.0001, 2.0001 * 0.5},
        {"nu_eff of 342 and more", "a+b",
         [](TOrmetaCalc& c) {
             // 400 observations give 399 degrees of freedom: ν = 0.25² / (0.4⁴ / 399) ≈ 974, past
             // the 342 at which TruncateDof returns DofLimit, so the choice is normal.
             AddTypeA(c, "a", 0, 0.4, 400);
             AddTypeB(c, "b", 0, 0.3, DistNormal);
         },
         MethodNormal, 0, 2.0001, 2.0001 * 0.5},
    };
    for (const auto& c : cases) {
        // The automatic method is replaced in CoverageMethod by the method it chose, which the
        // expectation reads back.
        TOrmetaCalc calc = Evaluation(c.Formula, MethodAutomatic);
        c.Setup(calc);
        CalcEvaluation(calc);
        EXPECT_EQ(calc.CoverageMethod, c.Method) << c.Name;
        EXPECT_EQ(calc.EffectiveDof, c.Dof) << c.Name;
        EXPECT_NEAR(calc.CoverageFactor, c.Factor, 2e-6) << c.Name;
        EXPECT_NEAR(calc.CoverageFactor * calc.CombinedUncertainty, c.Expanded, 2e-6) << c.Name;
    }
}

// Correlated inputs enter Welch–Satterthwaite as one block with the smallest degrees of freedom among
// them: ν_eff can no longer fall below what every input has.
TEST(Coverage, CorrelatedInputsFormOneBlock)
{
    const struct {
        const char* Name;
        double R;
        int32_t Dof;
    } cases[] = {
        {"independent: 0.75² / (0.5⁴/4 + 0.5⁴/8) = 24", 0, 24},
        {"fully correlated: 1.25² / (1²/4) = 6.25", 1, 6},
        {"partly correlated: 0.9² / (0.65²/4) = 7.7", 0.3, 7},
        {"negatively correlated: 0.45² / (0.2²/4) = 20.25", -0.6, 20},
    };
    for (const auto& c : cases) {
        TOrmetaCalc calc = Evaluation("a+b+k", MethodStudent);
        AddTypeA(calc, "a", 0, 0.5, 5);
        AddTypeA(calc, "b", 0, 0.5, 9);
        AddTypeB(calc, "k", 0, 0.5, DistNormal);
        // Only a and b are correlated with each other; k, a Type B input without degrees of
        // freedom, contributes no term to the denominator.
        calc.Correlation = {{1, c.R, 0}, {c.R, 1, 0}, {0, 0, 1}};
        CalcEvaluation(calc);
        EXPECT_EQ(calc.EffectiveDof, c.Dof) << c.Name;
    }
}

TEST(Coverage, AutomaticChoice)
{
    const struct {
        const char* Name;
        const char* Formula;
        std::function<void(TOrmetaCalc&)> Setup;
        uint8_t Method;
    } cases[] = {
        {"a dominant uniform input", "b+a",
         [](TOrmetaCalc& c) {
             // A uniform input of u = 1 against a sample with u = 0.3 is chosen as uniform, while
             // against 0.4 from a sample of 5 it is not dominant enough and Student is chosen.
             AddTypeB(c, "b", 0, 1, DistUniform);
             AddTypeA(c, "a", 0, 0.3, 20);
         },
         MethodUniform},
        {"a uniform input not dominant enough", "b+a",
         [](TOrmetaCalc& c) {
             AddTypeB(c, "b", 0, 1, DistUniform);
             AddTypeA(c, "a", 0, 0.4, 5);
         },
         MethodStudent},
        {"small samples only", "a1+a2",
         [](TOrmetaCalc& c) {
             AddTypeA(c, "a1", 0, 0.3, 5);
             AddTypeA(c, "a2", 0, 0.3, 5);
         },
         MethodStudent},
        {"two normal Type B against a sample of 20: nu = 171", "b1+b2+a",
         [](TOrmetaCalc& c) {
             // u_c² = 0.27, and ν = 0.0729 / (0.09² / 19) ≈ 171 is finite, so Student is chosen
             // although two of the three inputs are normal Type B.
             AddTypeB(c, "b1", 0, 0.3, DistNormal);
             AddTypeB(c, "b2", 0, 0.3, DistNormal);
             AddTypeA(c, "a", 0, 0.3, 20);
         },
         MethodStudent},
        {"calibration inputs bring the degrees of freedom of their curves", "b1+g1",
         [](TOrmetaCalc& c) {
             AddTypeB(c, "b1", 0, 0.3, DistNormal);
             AddTypeG(c, "g1", 0, 0.3, 5).Dof = 8;
         },
         MethodStudent},
        {"a triangular Type B is neither", "b+a",
         [](TOrmetaCalc& c) {
             AddTypeB(c, "b", 0, 0.3, DistTriangular);
             AddTypeA(c, "a", 0, 0.3, 20);
         },
         MethodStudent},
        {"a nested evaluation of normal output has infinite degrees of freedom", "x+a",
         [](TOrmetaCalc& c) {
             // x's normal output counts as infinite, but the sample of 20 still gives the parent
             // finite degrees of freedom.
             TOrmetaCalc& x = AddNestedCalc(c, "x", "n");
             x.CoverageMethod = MethodNormal;
             AddTypeB(x, "n", 0, 0.3, DistNormal);
             AddTypeA(c, "a", 0, 0.3, 20);
         },
         MethodStudent},
        {"a nested evaluation without finite degrees of freedom", "x+b",
         [](TOrmetaCalc& c) {
             // Both the nested output and the triangular Type B are infinite, so nothing finite
             // remains and the choice is normal.
             TOrmetaCalc& x = AddNestedCalc(c, "x", "n");
             x.CoverageMethod = MethodNormal;
             AddTypeB(x, "n", 0, 0.3, DistNormal);
             AddTypeB(c, "b", 0, 0.3, DistTriangular);
         },
         MethodNormal},
        {"a dominant nested evaluation of uniform output", "x+a",
         [](TOrmetaCalc& c) {
             // A nested evaluation with uniform output and u = 1 dominates a = 0.1 and passes its
             // uniform method up to the parent.
             TOrmetaCalc& x = AddNestedCalc(c, "x", "r");
             x.CoverageMethod = MethodUniform;
             AddTypeB(x, "r", 0, 1, DistUniform);
             AddTypeA(c, "a", 0, 0.1, 5);
         },
         MethodUniform},
    };
    for (const auto& c : cases) {
        TOrmetaCalc calc = Evaluation(c.Formula, MethodAutomatic);
        c.Setup(calc);
        CalcEvaluation(calc);
        EXPECT_EQ(calc.CoverageMethod, c.Method) << c.Name;
    }
}

// Failures of the coverage step leave the previous results in place.
void ExpectFailureLeavesResults(TOrmetaCalc& calc, uint8_t method)
{
    // The factor and degrees of freedom must still be the seeds from Evaluation, and the method
    // must be the one requested, not one chosen.
    EXPECT_DOUBLE_EQ(calc.CoverageFactor, StaleFactor);
    EXPECT_EQ(calc.EffectiveDof, StaleDof);
    EXPECT_EQ(calc.CoverageMethod, method);
}

// A calibration input has the degrees of freedom of its curve (M·N − 2), whatever the number of the
// sample's readings: one reading is an ordinary case.
TEST(Coverage, CalibrationSampleOfOneHasTheDegreesOfFreedomOfItsCurve)
{
    TOrmetaCalc calc = Evaluation("g", MethodStudent);
    const TMatDouble data{{1, 2, 3}, {1.1, 1.9, 3.05}, {0.95, 2.1, 2.95}};
    // The sample {2.0} holds a single reading; the expected 4 degrees of freedom come from the
    // curve data, not from that reading.
    calc.TypeG.push_back(CreateTypeG("", "g", "", data, {2.0}, false, 0));
    CalcEvaluation(calc);
    EXPECT_EQ(calc.EffectiveDof, 4);
}

TEST(Coverage, UnknownMethodIsAnError)
{
    // The raw method number 3 is refused, and CoverageMethod keeps that 3 instead of being
    // replaced by another method.
    TOrmetaCalc calc = Evaluation("a", 3);
    AddTypeA(calc, "a", 1, 0.3);
    EXPECT_THROW(CalcEvaluation(calc), ECalculation);
    ExpectFailureLeavesResults(calc, 3);
}

// Above MaxStudentLevel the Student integration is refused; with infinite degrees of freedom the
// normal quantile still serves.
TEST(Coverage, StudentLevelLimit)
{
    // 0.99995 is refused for Student with finite degrees of freedom; once HasPriorSD makes the
    // only input infinite, the same level is served by the quantile at DofLimit.
    const double level = 0.99995;
    TOrmetaCalc calc = Evaluation("a", MethodStudent, level);
    AddTypeA(calc, "a", 1, 0.3);
    EXPECT_THROW(CalcEvaluation(calc), ECalculation);
    ExpectFailureLeavesResults(calc, MethodStudent);

    calc.TypeA[0]->HasPriorSD = true;
    CalcEvaluation(calc);
    EXPECT_EQ(calc.EffectiveDof, 0);
    EXPECT_DOUBLE_EQ(calc.CoverageFactor, CoverageQuantile(DofLimit, level));
}

TEST(Coverage, FailureMessagesNameTheEvaluationInEitherLanguage)
{
    const std::pair<TLanguage, const char*> languages[] = {{TLanguage::Ukrainian, "Оцінювання «Rx»: "},
                                                           {TLanguage::Russian, "Оценивание «Rx»: "},
                                                           {TLanguage::English, "Evaluation «Rx»: "}};
    for (const auto& [language, head] : languages) {
        SetCurrentLanguage(language);
        TOrmetaCalc calc = Evaluation("a", MethodStudent, 0.99995);
        calc.OutputName = "Rx";
        AddTypeA(calc, "a", 1, 0.3);
        try {
            CalcEvaluation(calc);
            ADD_FAILURE() << "no error";
        } catch (const ECalculation& e) {
            const std::string text = e.what();
            // rfind with position 0 matches only at the start, so the message has to begin with
            // the localized head that names the evaluation.
            EXPECT_EQ(text.rfind(head, 0), 0u) << text;
        }
    }
    // Sets Ukrainian again, the language the FormulaErrors fixture restores in its TearDown.
    SetCurrentLanguage(TLanguage::Ukrainian);
}

} // namespace

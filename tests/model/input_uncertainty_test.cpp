/*
 * Tests the constructors of input quantities: Type A from repeated observations, Type B from a
 * distribution's parameters, and Type G read off a straight or parabolic calibration curve, plus
 * NormalIntervalFactor. Each test builds an input with CreateTypeA, CreateTypeB or CreateTypeG and
 * checks the stored value, standard uncertainty, degrees of freedom and parameters. Table-driven
 * cases stream their label into each failure message. Refusals are checked by exception type:
 * EInvalidOp for a Type A or Type B input that cannot be formed, and EConvertError for a
 * probability outside (0, 1) or a calibration that cannot be read.
 */
#include "model/input_uncertainty.h"
#include "formula/float_errors.h"
#include "text/convert_error.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(TypeA, ModesFollowTheStandardDeviationArgument)
{
    // For observations {1, 2, 3} the mean is 2 and the sample standard deviation is 1, so the
    // experimental u is 1/√3 = √(2/6). A prior sd of 0.3 gives 0.3/√3 instead. Only exactly -1
    // selects normalisation, which the test expects to set the value to 0.
    struct Case {
        const char* what;
        double sd;
        double value, u;
        bool prior, normalized;
    } cases[] = {
        {"experimental", 0, 2, std::sqrt(2.0 / 6), false, false},
        {"at the threshold stays experimental", 1e-20, 2, std::sqrt(2.0 / 6), false, false},
        {"previously evaluated", 0.3, 2, 0.3 / std::sqrt(3.0), true, false},
        {"normalised", -1, 0, std::sqrt(2.0 / 6), false, true},
        {"negative but not -1 is experimental", -0.5, 2, std::sqrt(2.0 / 6), false, false},
    };
    for (const auto& c : cases) {
        const auto a = CreateTypeA("V", "", "x", 3, {1, 2, 3}, c.sd, 0);
        EXPECT_DOUBLE_EQ(a->Value, c.value) << c.what;
        EXPECT_NEAR(a->StdUncertainty, c.u, 1e-12) << c.what;
        EXPECT_EQ(a->HasPriorSD, c.prior) << c.what;
        // PriorSD keeps the argument only when the prior is used and is 0 otherwise.
        EXPECT_EQ(a->PriorSD, c.prior ? c.sd : 0.0) << c.what;
        EXPECT_EQ(a->Normalized, c.normalized) << c.what;
    }
}

TEST(TypeA, OneObservationNeedsAPriorStandardDeviation)
{
    // A single observation has no sample spread, so both the experimental mode and -1 are refused.
    // With prior 0.2, u = 0.2/√1 and the degrees-of-freedom argument 9 is kept.
    EXPECT_THROW(CreateTypeA("", "", "x", 1, {5}, 0, 0), EInvalidOp);
    EXPECT_THROW(CreateTypeA("", "", "x", 1, {5}, -1, 0), EInvalidOp);
    const auto prior = CreateTypeA("", "", "x", 1, {5}, 0.2, 9);
    EXPECT_DOUBLE_EQ(prior->StdUncertainty, 0.2);
    EXPECT_EQ(prior->Dof, 9);
}

TEST(TypeA, IdenticalObservationsGiveZeroUncertainty)
{
    // With zero spread, u is exactly 0, not merely near it.
    EXPECT_EQ(CreateTypeA("", "", "x", 3, {4, 4, 4}, 0, 0)->StdUncertainty, 0);
}

TEST(TypeB, DistributionsInBothIntervalForms)
{
    struct Case {
        const char* what;
        uint8_t code;
        std::array<double, 3> params;
        bool halfWidth;
        double value, u;
    } cases[] = {
        {"uniform bounds", DistUniform, {9.9, 10.1, 0}, false, 10, 0.2 / (2 * std::sqrt(3.0))},
        {"uniform centre", DistUniform, {10, 0.1, 0}, true, 10, 0.1 / std::sqrt(3.0)},
        {"triangular centre", DistTriangular, {0, 0.6, 0}, true, 0, 0.6 / std::sqrt(6.0)},
        {"triangular bounds", DistTriangular, {1, -1, 0}, false, 0, 2 / (2 * std::sqrt(6.0))},
        // The arcsine distribution of amplitude A has variance A^2/2.
        {"U-shaped", DistUShaped, {0.3, 0, 0}, false, 0, 0.3 / std::sqrt(2.0)},
        {"trapezoidal", DistTrapezoidal, {5, 0.3, 0.1}, false, 5, std::sqrt((0.09 + 0.01) / 3)},
        // A file may hold negative half-widths and amplitudes: they count by their magnitude.
        {"U-shaped, negative amplitude", DistUShaped, {-0.3, 0, 0}, false, 0, 0.3 / std::sqrt(2.0)},
        {"trapezoidal, one negative half-width", DistTrapezoidal, {5, -0.3, 0.1}, false, 5, std::sqrt(0.1 / 3)},
        {"trapezoidal, both negative", DistTrapezoidal, {5, -0.3, -0.1}, false, 5, std::sqrt(0.1 / 3)},
        {"normal bounds 0.9545", DistNormal, {0.9545, 1, 3}, false, 2, 2 / (2 * 2.00001)},
        {"normal bounds 0.95", DistNormal, {0.95, 1, 3}, false, 2, 1 / 1.95997},
        {"normal centre", DistNormal, {0.95, 2, 1}, true, 2, 1 / 1.95997},
        {"no distribution", DistNone, {1, 2, 3}, false, 0, 0},
        {"unknown code", 9, {1, 2, 3}, false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto b = CreateTypeB("V", "", "x", c.code, c.params, c.halfWidth, 0);
        EXPECT_NEAR(b->Value, c.value, 1e-12) << c.what;
        EXPECT_NEAR(b->StdUncertainty, c.u, 1e-6) << c.what;
    }
    // The fixed figure 0.212132 = 0.3/√2 pins the U-shaped result apart from the table's own
    // expression.
    EXPECT_NEAR(CreateTypeB("", "", "x", DistUShaped, {0.3, 0, 0}, false, 0)->StdUncertainty, 0.212132, 1e-6);
}

TEST(TypeB, StoresOnlyTheParametersItsDistributionUses)
{
    // Uniform keeps the first two parameters in ParamA and ParamB and clears ParamP. U-shaped
    // moves its amplitude into ParamP and clears ParamA. DistNone clears all three.
    const auto u = CreateTypeB("", "", "x", DistUniform, {1, 2, 3}, false, 0);
    EXPECT_EQ(u->ParamA, 1);
    EXPECT_EQ(u->ParamB, 2);
    EXPECT_EQ(u->ParamP, 0);
    const auto shaped = CreateTypeB("", "", "x", DistUShaped, {1, 2, 3}, false, 0);
    EXPECT_EQ(shaped->ParamP, 1);
    EXPECT_EQ(shaped->ParamA, 0);
    const auto none = CreateTypeB("", "", "x", DistNone, {1, 2, 3}, false, 0);
    EXPECT_EQ(none->ParamA + none->ParamB + none->ParamP, 0);
}

TEST(TypeB, DegenerateTrapezoidFails)
{
    // Both half-widths are 0, so the trapezoid has no width and is refused.
    EXPECT_THROW(CreateTypeB("", "", "x", DistTrapezoidal, {5, 0, 0}, false, 0), EInvalidOp);
}

TEST(NormalIntervalFactor, IsTheFirstStepWhoseSumReachesTheProbability)
{
    // The tolerance of 5e-10 pins the stepped values, which are not the exact quantiles: 1.95997
    // rather than 1.959964, and 2.00001 rather than 2.
    EXPECT_NEAR(NormalIntervalFactor(0.95), 1.95997, 5e-10);
    EXPECT_NEAR(NormalIntervalFactor(0.9545), 2.00001, 5e-10);
    EXPECT_NEAR(NormalIntervalFactor(0.99), 2.57583, 5e-10);
}

TEST(NormalIntervalFactor, RefusesProbabilitiesOutsideZeroToOne)
{
    // Both ends are excluded, and NaN is refused as well.
    for (double p : {1.0, 1.5, 0.0, -0.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(NormalIntervalFactor(p), EConvertError) << p;
}

TEST(Calibration, ExactLineHasNoUncertainty)
{
    // Row 0 holds the standards and each later row is one set of repeat readings, so here M = 3
    // standards and N = 1 repeat. A perfect line through them gives zero spread, and ν = 3 − 2 = 1
    // whatever the last argument.
    const auto g = CreateTypeG("", "x", "", {{1, 2, 3}, {1, 2, 3}}, {2}, false, 7);
    EXPECT_NEAR(g->Intercept, 0, 1e-12);
    EXPECT_NEAR(g->Slope, 1, 1e-12);
    EXPECT_NEAR(g->Value, 2, 1e-12);
    EXPECT_NEAR(g->StdUncertainty, 0, 1e-12);
    EXPECT_EQ(g->Dof, 1) << "three points less two parameters";
    EXPECT_EQ(g->Repeats, 1);
    EXPECT_EQ(g->Standards, 3);
}

TEST(Calibration, SampleIsReadOffTheLine)
{
    // Inverse prediction: x0 = (ȳ0 − a)/b, u(x0) = (s/|b|)·√(1/n + 1/(M·N) + (x0 − x̄)²/Sxx), ν = M·N − 2.
    const auto g = MakeCalibration("x");
    EXPECT_NEAR(g->Intercept, 0.033333, 1e-6);
    EXPECT_NEAR(g->Slope, 0.9875, 1e-12);
    EXPECT_EQ(g->Curvature, 0);
    EXPECT_DOUBLE_EQ(g->SampleMean, 2.05);
    EXPECT_NEAR(g->Value, (2.05 - g->Intercept) / g->Slope, 1e-12);
    EXPECT_NEAR(g->Value, 2.042194, 1e-6);
    // SS = 0.036458 over ν = 4 gives s. In the formula, 1/2 is 1/n for two sample readings, 1/6 is
    // 1/(M·N), and the last term uses x̄ = 2 and Sxx = 4. x0 = (2.05 − 0.033333)/0.9875 =
    // 2.042194.
    const double s = std::sqrt(0.036458333333333 / 4);
    const double expected = s / 0.9875 * std::sqrt(1.0 / 2 + 1.0 / 6 + std::pow(g->Value - 2, 2) / 4);
    EXPECT_NEAR(g->StdUncertainty, expected, 1e-9);
    EXPECT_NEAR(g->StdUncertainty, 0.078964, 1e-6);
    EXPECT_EQ(g->Dof, 4);
}

TEST(Calibration, DegreesOfFreedomAreThoseOfTheResidualSpread)
{
    // Three standards with two repeats give M·N = 6, so a line keeps 6 − 2 = 4 degrees of freedom
    // however many sample readings there are, and a parabola 6 − 3 = 3.
    const TMatDouble data{{1, 2, 3}, {1.1, 1.9, 3.05}, {0.95, 2.1, 2.95}};
    const struct {
        const char* what;
        TArrDouble sample;
        bool quadratic;
        int32_t dof;
    } cases[] = {
        {"line, five sample readings", {1, 2, 3, 4, 5}, false, 4},
        {"line, one sample reading is an ordinary case", {2}, false, 4},
        {"parabola", {2}, true, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateTypeG("", "x", "", data, c.sample, c.quadratic, 7)->Dof, c.dof) << c.what;
}

TEST(Calibration, QuadraticRecoversAParabola)
{
    // y = 1 + 2x + 0.5x^2 at five standards, two identical repeats.
    TMatDouble data(3, TArrDouble{});
    for (double x : {0.0, 1.0, 2.0, 3.0, 4.0}) {
        data[0].push_back(x);
        data[1].push_back(1 + 2 * x + 0.5 * x * x);
        data[2].push_back(1 + 2 * x + 0.5 * x * x);
    }
    // The reading 9.125 is reached at x = 2.5 and at x = −6.5; only the first lies among the standards.
    const auto g = CreateTypeG("", "x", "", data, {9.125}, true, 0);
    EXPECT_NEAR(g->Intercept, 1, 1e-9);
    EXPECT_NEAR(g->Slope, 2, 1e-9);
    EXPECT_NEAR(g->Curvature, 0.5, 1e-9);
    EXPECT_NEAR(g->Value, 2.5, 1e-12);
    EXPECT_NEAR(g->StdUncertainty, 0, 1e-12);
    EXPECT_TRUE(g->IsQuadratic);
}

TEST(Calibration, SampleIsReadOffTheParabola)
{
    // u(x0)² = (s²/n + s²·gᵀ(XᵀX)⁻¹g) / (b + 2c·x0)², s² = SS/(M·N − 3); reference figures from an
    // independent least-squares solution.
    const TMatDouble data{{0, 1, 2, 3, 4}, {1.02, 3.46, 6.95, 11.6, 17.0}, {0.97, 3.55, 7.05, 11.4, 17.1}};
    // Three sample readings average 9.1, and M·N = 10 points less three parameters gives ν = 7.
    const auto g = CreateTypeG("", "x", "", data, {9.1, 9.2, 9.0}, true, 0);
    EXPECT_NEAR(g->Intercept, 1.00114286, 1e-8);
    EXPECT_NEAR(g->Slope, 1.98621429, 1e-8);
    EXPECT_NEAR(g->Curvature, 0.50607143, 1e-8);
    EXPECT_NEAR(g->Value, 2.493435993395677, 1e-12);
    EXPECT_NEAR(g->StdUncertainty, 0.011880440495718356, 1e-12);
    EXPECT_EQ(g->Dof, 7);
}

TEST(Calibration, OffsetReferenceValuesFitAsWellAsSmallOnes)
{
    // The normal equations of raw powers lose every digit here; the centred fit keeps them.
    const struct {
        const char* what;
        double offset;
        bool quadratic;
    } cases[] = {
        {"line at 1e8", 1e8, false},
        {"parabola at 1e6", 1e6, true},
    };
    for (const auto& c : cases) {
        TMatDouble data(2, TArrDouble{});
        for (double t : {0.0, 1.0, 2.0, 3.0}) {
            data[0].push_back(c.offset + t);
            data[1].push_back(c.offset + t);
        }
        const auto g = CreateTypeG("", "x", "", data, {c.offset + 1.25}, c.quadratic, 0);
        // The data lie on y = x, so the curve's slope at the reading, b + 2c·x0, must be 1 even
        // far from the origin.
        EXPECT_NEAR(g->Slope + 2 * g->Curvature * (c.offset + 1.25), 1, 1e-6) << c.what;
        EXPECT_NEAR(g->Value - c.offset, 1.25, 1e-6) << c.what;
        EXPECT_NEAR(g->StdUncertainty, 0, 1e-6) << c.what;
    }
}

TEST(Calibration, ParabolaTakesTheRootNearerTheStandards)
{
    // y = x² through the standards 1, 2, 3: the reading 16 is reached at ±4, the reading 0.25 at ±0.5.
    const TMatDouble data{{1, 2, 3}, {1, 4, 9}, {1, 4, 9}};
    // Both readings fall outside the standards 1 to 3, and the positive root is the nearer one
    // each time.
    EXPECT_NEAR(CreateTypeG("", "x", "", data, {16}, true, 0)->Value, 4, 1e-9);
    EXPECT_NEAR(CreateTypeG("", "x", "", data, {0.25}, true, 0)->Value, 0.5, 1e-9);
}

TEST(Calibration, CurvesThatCannotBeReadOffAreRefusedNamingTheInput)
{
    const struct {
        const char* what;
        TMatDouble data;
        TArrDouble sample;
        bool quadratic;
    } cases[] = {
        {"all standards alike", {{2, 2, 2}, {1, 2, 3}}, {2}, false},
        {"two distinct standards for a parabola", {{1, 2, 2, 1}, {1, 2, 2, 1}}, {2}, true},
        {"two points leave no spread", {{1, 2}, {1, 2}}, {2}, false},
        {"three points for a parabola", {{1, 2, 3}, {1, 4, 9}}, {2}, true},
        {"no sample reading", {{1, 2, 3}, {1, 2, 3}}, {}, false},
        {"flat line", {{1, 2, 3}, {5, 5, 5}}, {5}, false},
        {"no real root", {{1, 2, 3}, {1, 4, 9}, {1, 4, 9}}, {-1}, true},
        {"two roots among the standards", {{0, 1, 2, 3, 4}, {4, 1, 0, 1, 4}}, {1}, true},
        {"ragged rows", {{1, 2, 3}, {1, 2}}, {2}, false},
    };
    for (const auto& c : cases) {
        try {
            CreateTypeG("", "conc", "", c.data, c.sample, c.quadratic, 0);
            // Reached only when the constructor did not throw.
            ADD_FAILURE() << c.what;
        }
        catch (const EConvertError& error) {
            if (std::string(c.what) != "ragged rows") {
                EXPECT_NE(std::string(error.what()).find("«conc»"), std::string::npos) << c.what << ": " << error.what();
            }
        }
    }
}

// Correlated inputs drawn with the coefficients typed, whatever their distributions, and the one
// consistency check shared with the GUM calculation.
#include "engine/calculation.h"
#include "engine/evaluation_builder.h"
#include "montecarlo/copula_coefficient.h"
#include "montecarlo/monte_carlo.h"
#include "montecarlo/sampled_evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Not a distribution of Type B: the first input is then of Type A from nine observations, t with 8
// degrees of freedom and variance 8/6 (its u is the scale, s/sqrt(n)).
constexpr uint8_t DistTypeA = 255;

struct TPairCase {
    const char* Name;
    uint8_t First;
    uint8_t Second;
    double R;
};

// A Type B input of standard uncertainty 1 and the distribution's own parameters.
void AddUnitInput(TOrmetaCalc& calc, const std::string& name, uint8_t distribution)
{
    TOrmetaTypeB& b = AddTypeB(calc, name, 0, 1, distribution);
    if (distribution == DistUShaped)
        b.ParamP = std::numbers::sqrt2;
    if (distribution == DistTrapezoidal) {
        // Rectangles of half-widths 2 and 1: u^2 = (4 + 1) / 3.
        b.ParamA = 2 / std::sqrt(5.0 / 3);
        b.ParamB = 1 / std::sqrt(5.0 / 3);
    }
}

// y = a - b, whose u the GUM gives exactly: sqrt(2 (1 - r)). A copula with the typed r would make u
// 4 % too large for two uniform inputs at r = 0.9 and 10 % for two U-shaped ones.
TEST(Copula, DrawnInputsHaveTheTypedCoefficient)
{
    const TPairCase cases[] = {
        {"uniform", DistUniform, DistUniform, 0.9},
        {"uniform negative", DistUniform, DistUniform, -0.6},
        {"U-shaped", DistUShaped, DistUShaped, 0.9},
        {"triangular", DistTriangular, DistTriangular, 0.95},
        {"trapezoidal", DistTrapezoidal, DistTrapezoidal, 0.9},
        {"normal and uniform", DistNormal, DistUniform, 0.9},
        {"uniform and U-shaped", DistUniform, DistUShaped, -0.8},
        {"t and triangular", DistTypeA, DistTriangular, 0.7},
    };
    for (const TPairCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOrmetaCalc calc;
        calc.OutputName = "y";
        calc.ModelFormula = "a-b";
        double variance = 1;
        if (c.First == DistTypeA) {
            AddTypeA(calc, "a", 0, 1, 9);
            variance = 8.0 / 6;
        }
        else {
            AddUnitInput(calc, "a", c.First);
        }
        AddUnitInput(calc, "b", c.Second);
        calc.Correlation = {{1, c.R}, {c.R, 1}};
        CalcEvaluation(calc);
        EXPECT_NEAR(calc.CombinedUncertainty, std::sqrt(2 * (1 - c.R)), 1e-12);
        const double exact = std::sqrt(variance + 1 - 2 * c.R * std::sqrt(variance));
        TMonteCarloOptions options;
        options.Trials = 400000;
        const TMonteCarloResult result = RunMonteCarlo(calc, GumResultOf(calc), options);
        EXPECT_NEAR(result.Sample.StdUncertainty / exact, 1, 0.006);
    }
}

TEST(Copula, UniformPairTakesTheClosedForm)
{
    const TCopulaMargin uniform(TMarginal{TMarginalKind::Uniform, 0, 1, 0});
    for (const double r : {-1.0, -0.3, 0.5, 0.9, 1.0})
        EXPECT_DOUBLE_EQ(*CopulaCoefficient(uniform, uniform, r).Rho, 2 * std::sin(std::numbers::pi * r / 6)) << r;
    // Margins of one kind reach r = 1 at rho = 1 and are independent at 0.
    const TCopulaMargin arcsine(TMarginal{TMarginalKind::Arcsine, 0, 1, 0});
    EXPECT_NEAR(*CopulaCoefficient(arcsine, arcsine, 1).Rho, 1, 1e-9);
    EXPECT_NEAR(*CopulaCoefficient(arcsine, arcsine, 0).Rho, 0, 1e-9);
}

// A normal and a uniform input reach at most r = sqrt(3/pi) = 0.977 through any Gaussian copula.
TEST(Copula, UnreachableCoefficientIsRefusedNamingThePair)
{
    TOrmetaCalc calc;
    calc.OutputName = "y";
    calc.ModelFormula = "a-b";
    AddUnitInput(calc, "a", DistNormal);
    AddUnitInput(calc, "b", DistUniform);
    for (const double r : {0.99, -0.99}) {
        calc.Correlation = {{1, r}, {r, 1}};
        try {
            TSampledEvaluation model(calc, '.');
            ADD_FAILURE() << "not refused: " << r;
        }
        catch (const EMonteCarlo& refused) {
            const std::string text = refused.what();
            EXPECT_NE(text.find("«a» і «b»"), std::string::npos) << text;
            EXPECT_NE(text.find(r > 0 ? "0.9772" : "-0.9772"), std::string::npos) << text;
        }
    }
    const TCopulaCoefficient reach = CopulaCoefficient(TCopulaMargin({TMarginalKind::Normal, 0, 1, 0}),
                                                       TCopulaMargin({TMarginalKind::Uniform, 0, 1, 0}), 0.99);
    EXPECT_FALSE(reach.Rho);
    EXPECT_NEAR(reach.Reachable, std::sqrt(3 / std::numbers::pi), 1e-6);
}

// Three normal inputs with r12 = r13 = 0.5 and r23 = -0.5 - e: the smallest eigenvalue is -2e/3.
// Within the correlation check's tolerance both methods take the coefficients, beyond it both refuse.
TEST(Copula, OneConsistencyCheckForBothMethods)
{
    for (const auto& [excess, accepted] : {std::pair{9e-10, true}, std::pair{3e-9, false}}) {
        SCOPED_TRACE(excess);
        TOrmetaCalc calc;
        calc.OutputName = "y";
        calc.ModelFormula = "a+b+c";
        for (const char* name : {"a", "b", "c"})
            AddTypeB(calc, name, 0, 1, DistNormal);
        const double r23 = -0.5 - excess;
        calc.Correlation = {{1, 0.5, 0.5}, {0.5, 1, r23}, {0.5, r23, 1}};
        bool gum = true;
        try {
            CalcEvaluation(calc);
        }
        catch (const ECalculation&) {
            gum = false;
        }
        bool monteCarlo = true;
        try {
            TSampledEvaluation model(calc, '.');
        }
        catch (const EMonteCarlo&) {
            monteCarlo = false;
        }
        EXPECT_EQ(gum, accepted);
        EXPECT_EQ(monteCarlo, accepted);
    }
}

} // namespace

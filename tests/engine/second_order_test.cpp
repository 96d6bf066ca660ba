// The terms of next order of the law of propagation and the "linearisation" warning.
#include "engine/calculation.h"
#include "engine/tree_warnings.h"
#include "evaluation_builder.h"
#include "text/language.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

TOrmetaCalc Model(const char* formula)
{
    TOrmetaCalc calc;
    calc.OutputName = "y";
    calc.ModelFormula = formula;
    return calc;
}

// u with the second-order terms from the derivatives worked out by hand; the zero-mean cases are the
// ones where the first-order law drops everything.
TEST(SecondOrder, UncertaintyAndWarning)
{
    const struct {
        const char* Name;
        const char* Formula;
        std::function<void(TOrmetaCalc&)> Setup;
        double Uc;
        double SecondOrder; // both to a relative 1e-3: central differences of the cube are that close
        bool Warns;
    } cases[] = {
        {"zero-mean product: u_a u_b", "a*b",
         [](TOrmetaCalc& c) {
             AddTypeB(c, "a", 0, 0.1, DistNormal);
             AddTypeB(c, "b", 0, 0.2, DistNormal);
         },
         0, 0.02, true},
        {"square at 0: √2 u²", "x^2", [](TOrmetaCalc& c) { AddTypeB(c, "x", 0, 0.1, DistNormal); }, 0,
         std::sqrt(2.0) * 0.01, true},
        {"cosine at 0: u²/√2", "cos(x)", [](TOrmetaCalc& c) { AddTypeB(c, "x", 0, 0.1, DistNormal); }, 0,
         0.01 / std::sqrt(2.0), true},
        {"linear model", "a+2*b+(a-b)*3-c/4",
         [](TOrmetaCalc& c) {
             AddTypeB(c, "a", 1e9, 3e8, DistNormal);
             AddTypeB(c, "b", -2, 5, DistUniform);
             AddTypeA(c, "c", 7, 0.1);
         },
         std::sqrt(std::pow(4 * 3e8, 2) + std::pow(1 * 5, 2) + std::pow(0.25 * 0.1, 2)),
         std::sqrt(std::pow(4 * 3e8, 2) + std::pow(1 * 5, 2) + std::pow(0.25 * 0.1, 2)), false},
        {"a product far from 0: 1.0002 u_c", "a*b",
         [](TOrmetaCalc& c) {
             AddTypeB(c, "a", 10, 0.1, DistNormal);
             AddTypeB(c, "b", 20, 0.2, DistNormal);
         },
         std::sqrt(8.0), std::sqrt(8.0 + 0.02 * 0.02), false},
        // c u = 1.5, f'' u² = 1.5, f' f''' u⁴ = 3·6·0.0625 = 1.125: 2.25 + 1.5²/2 + 1.125
        {"a cube at 1: third derivatives count", "x^3", [](TOrmetaCalc& c) { AddTypeB(c, "x", 1, 0.5, DistNormal); },
         1.5, std::sqrt(2.25 + 1.125 + 1.125), true},
    };
    for (const auto& c : cases) {
        TOrmetaCalc calc = Model(c.Formula);
        c.Setup(calc);
        CalcEvaluation(calc);
        EXPECT_NEAR(calc.CombinedUncertainty, c.Uc, 1e-3 * c.Uc) << c.Name;
        ASSERT_TRUE(calc.SecondOrderUncertainty) << c.Name;
        EXPECT_NEAR(*calc.SecondOrderUncertainty, c.SecondOrder, 1e-3 * c.SecondOrder) << c.Name;
        ASSERT_EQ(calc.Warnings.size(), c.Warns ? 1u : 0u) << c.Name;
        if (c.Warns) {
            EXPECT_EQ(calc.Warnings[0].Code, "linearisation") << c.Name;
            EXPECT_EQ(calc.Warnings[0].Evaluation, "y") << c.Name;
        }
    }
}

// GUM H.1, the end gauge: 32 nm to first order, 34 nm with the second-order terms (33.84, mpmath).
TEST(SecondOrder, EndGaugeWarns)
{
    TOrmetaCalc l = Model("ls+d-ls*(da*th+as*dth)");
    l.OutputName = "l";
    l.OutputUnit = "nm";
    AddTypeB(l, "ls", 50000623, 25, DistNormal, 18).Unit = "nm";
    AddTypeB(l, "as", 11.5e-6, 2e-6 / std::sqrt(3.0), DistUniform).Unit = "1/°C";
    AddTypeB(l, "th", -0.1, 0.41, DistNormal).Unit = "°C";
    AddTypeB(l, "da", 0, 1e-6 / std::sqrt(3.0), DistUniform, 50).Unit = "1/°C";
    AddTypeB(l, "dth", 0, 0.05 / std::sqrt(3.0), DistUniform, 2).Unit = "°C";
    AddTypeB(l, "d", 215, std::sqrt(5.8 * 5.8 + 3.9 * 3.9 + 6.7 * 6.7), DistNormal, 25).Unit = "nm";
    CalcEvaluation(l);
    EXPECT_NEAR(l.CombinedUncertainty, 31.663879, 1e-5);
    ASSERT_TRUE(l.SecondOrderUncertainty);
    EXPECT_NEAR(*l.SecondOrderUncertainty, 33.844732, 1e-5);
    const TWarnings warnings = TreeWarnings(l);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].Code, "linearisation");
    EXPECT_NE(warnings[0].English.find("Monte Carlo"), std::string::npos) << warnings[0].English;
}

// Where the model has no value half an uncertainty off the estimate, the terms are not computed and the
// warning says so, naming the input, in every language; a recalculation states its own warnings anew.
TEST(SecondOrder, UndefinedModelWarnsAndRecalculationRestates)
{
    TOrmetaCalc calc = Model("sqrt(x)*k");
    AddTypeB(calc, "x", 0.1, 0.3, DistNormal);
    AddTypeB(calc, "k", 2, 0.01, DistNormal);
    CalcEvaluation(calc);
    EXPECT_FALSE(calc.SecondOrderUncertainty);
    ASSERT_EQ(calc.Warnings.size(), 1u);
    const TWarning& warning = calc.Warnings[0];
    EXPECT_EQ(warning.Code, "linearisation");
    for (const std::string* text : {&warning.Ukrainian, &warning.Russian, &warning.English}) {
        EXPECT_NE(text->find("«y»"), std::string::npos) << *text;
        EXPECT_NE(text->find("«x»"), std::string::npos) << *text;
    }

    calc.TypeB[0]->Value = 100;
    CalcEvaluation(calc);
    EXPECT_TRUE(calc.SecondOrderUncertainty);
    EXPECT_TRUE(calc.Warnings.empty());
}

} // namespace

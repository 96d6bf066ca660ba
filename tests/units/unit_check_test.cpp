// The dimension check of a model over its inputs' units: what it lets pass, what it names, and that it
// never stops a calculation.
#include "engine/calculation.h"
#include "engine/evaluation_builder.h"
#include "units/sensitivity_unit.h"
#include "units/unit_check.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Tests the unit check that runs over a model's input units. Each case builds a TOrmetaCalc whose
// inputs carry unit texts through AddWithUnit, calculates it through Calculate, and then reads two
// things: the warnings coded "units" through UnitWarnings, and the state that CheckUnits reports.
// The cases cover mixed-unit models that must pass, single disagreements whose English warning
// must name the terms, an unknown unit that turns the check off while the value is still computed,
// and nested evaluations that enter their parent in their output unit. They also cover the text
// SensitivityUnit builds for a sensitivity coefficient.
TOrmetaTypeB& AddWithUnit(TOrmetaCalc& calc, const std::string& name, const std::string& unit, double value, double u,
                          uint8_t distribution = DistNormal, int32_t dof = 0)
{
    // AddTypeB builds the input from the value, standard uncertainty, distribution and dof. Only
    // the unit is set here, so the table-driven cases need pass just a name, a unit and two
    // numbers.
    TOrmetaTypeB& input = AddTypeB(calc, name, value, u, distribution, dof);
    input.Unit = unit;
    return input;
}

// A formula error says where it lies.
testing::AssertionResult Calculate(TOrmetaCalc& calc)
{
    // Only EFormula is caught, so any other exception still escapes and fails the test; the
    // failure text joins the model formula with the error's text.
    try {
        CalcEvaluation(calc);
        return testing::AssertionSuccess();
    }
    catch (const EFormula& error) {
        return testing::AssertionFailure() << calc.ModelFormula << ": " << error.Text;
    }
}

std::vector<std::string> UnitWarnings(const TOrmetaCalc& calc)
{
    // Warnings with other codes are dropped, so the tests compare only unit-check messages. The
    // English text is kept because the tests search it for substrings.
    std::vector<std::string> texts;
    for (const TWarning& warning : calc.Warnings)
        if (warning.Code == "units")
            texts.push_back(warning.English);
    return texts;
}

// GUM H.1 with the gauge in millimetres, the comparator difference in nanometres (converted in the
// formula), expansion coefficients per °C and temperatures in °C.
TOrmetaCalc EndGauge(const std::string& gaugeUnit, double gaugeScale)
{
    // gaugeScale rescales the value and uncertainty of l_s to match gaugeUnit. With "м" and 1e-3,
    // 50.000623 becomes 0.050000623, the same length in a different unit.
    TOrmetaCalc l;
    l.OutputName = "l";
    l.OutputUnit = "мм";
    l.FormulaGrammar = TFormulaGrammar::Conventional;
    // d is in nanometres and the 1e-6 turns it into millimetres, so with l_s in мм every term of
    // the sum is in мм. The product δα*θ is dimensionless, since it is °C⁻¹ times °C.
    l.ModelFormula = "l_s+d*1e-6-l_s*(δα*θ+α_s*δθ)";
    l.CoverageMethod = MethodStudent;
    l.ConfidenceLevel = 0.95;
    AddWithUnit(l, "l_s", gaugeUnit, 50.000623 * gaugeScale, 25e-6 * gaugeScale, DistNormal, 18);
    AddWithUnit(l, "α_s", "°C⁻¹", 11.5e-6, 2e-6 / std::sqrt(3.0), DistUniform);
    AddWithUnit(l, "θ", "°C", -0.1, 0.41);
    AddWithUnit(l, "δα", "1/°C", 0, 1e-6 / std::sqrt(3.0), DistUniform, 50);
    AddWithUnit(l, "δθ", "°C", 0, 0.05 / std::sqrt(3.0), DistUniform, 2);
    // d enters l as a nested evaluation with output unit нм. Its input d3 is written in Latin nm,
    // which must be read as the same unit as the Cyrillic нм of d1 and d2.
    TOrmetaCalc& d = AddNestedCalc(l, "d", "d1+d2+d3");
    d.OutputUnit = "нм";
    d.CoverageMethod = MethodStudent;
    AddWithUnit(d, "d1", "нм", 215, 5.8, DistNormal, 24);
    AddWithUnit(d, "d2", "нм", 0, 3.9, DistNormal, 5);
    AddWithUnit(d, "d3", "nm", 0, 6.7, DistNormal, 8);
    return l;
}

TEST(UnitCheck, EndGaugeInMixedUnitsChecksClean)
{
    TOrmetaCalc l = EndGauge("мм", 1);
    ASSERT_TRUE(Calculate(l));
    // The value is 50.000623 + 215·1e-6 = 50.000838, because the thermal term is zero when δα = 0
    // and δθ = 0.
    EXPECT_NEAR(l.Value, 50.000838, 0.5e-6);
    EXPECT_NEAR(l.CombinedUncertainty, 32e-6, 0.5e-6);
    // The streamed front() is evaluated only when the expectation fails, so it is never called on
    // an empty vector.
    EXPECT_TRUE(UnitWarnings(l).empty()) << UnitWarnings(l).front();
    EXPECT_EQ(CheckUnits(l).State, TUnitCheckState::Ok);
    // The sensitivity of l to d is the output unit over the nested evaluation's output unit.
    EXPECT_EQ(SensitivityUnit(l.OutputUnit, l.Nested[0]->OutputUnit), "мм/нм");
    EXPECT_EQ(SensitivityUnit(l.OutputUnit, "°C"), "мм/°C");
}

TEST(UnitCheck, GaugeInMetresWarnsWithTheFactor)
{
    // The gauge length is the same, but l_s is now in м while d*1e-6 stays millimetre-sized, so
    // the sum is off by 1000. The calculation must still succeed and leave exactly one warning.
    TOrmetaCalc l = EndGauge("м", 1e-3);
    ASSERT_TRUE(Calculate(l));
    const auto warnings = UnitWarnings(l);
    ASSERT_EQ(warnings.size(), 1u);
    // The check prints the scaled term as `d*(1e-6)` and keeps its input unit нм in the brackets.
    EXPECT_NE(warnings[0].find("`l_s` [м] + `d*(1e-6)` [нм]"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("factor 1000"), std::string::npos) << warnings[0];
    EXPECT_EQ(CheckUnits(l).State, TUnitCheckState::Warnings);
}

struct TCheckCase {
    const char* Formula;
    std::vector<std::pair<const char*, const char*>> Inputs; // name, unit; every value 2, u 0.1
    const char* OutputUnit;
    const char* Warning; // a part of the one English warning; none for a clean check
};

// A null Warning means the check must stay silent; otherwise exactly one warning must contain the
// text. Per the rows, °C passes in differences and when multiplied by a dimensionless or
// per-degree factor, but not in a quotient, square or product with itself. exp and ln need
// dimensionless arguments, and sin accepts radians but not degrees. A fractional power passes only
// when the dimensions stay whole (мм²^0.5 gives мм) or the base is dimensionless. A literal such
// as 1000 can absorb a unit factor, as in x*1000 from м to мм.
const TCheckCase CheckCases[] = {
    {"l+θ", {{"l", "мм"}, {"θ", "°C"}}, "мм", "`l` [мм] + `θ` [°C] — the terms have different dimensions"},
    {"a+b", {{"a", "мм"}, {"b", "м"}}, "мм", "`a` [мм] + `b` [м] — the units of the terms differ by the factor 1000"},
    {"a+2*b", {{"a", "мм"}, {"b", "мм"}}, "мм", nullptr},
    {"t-20", {{"t", "°C"}}, "°C", nullptr},
    {"R0*(1+α*(t-20))", {{"R0", "Ом"}, {"α", "1/K"}, {"t", "°C"}}, "Ом", nullptr},
    {"R0*(1+α*t)", {{"R0", "кОм"}, {"α", "°C⁻¹"}, {"t", "℃"}}, "кОм", nullptr},
    {"k*t", {{"k", ""}, {"t", "°C"}}, "°C", nullptr},
    {"T1/T2", {{"T1", "°C"}, {"T2", "°C"}}, "1", "`T1` [°C] / `T2` [°C] — a temperature in °C"},
    {"t*t", {{"t", "°C"}}, "", "`t` [°C] * `t` [°C] — a temperature in °C"},
    {"(T1-T2)/T0", {{"T1", "°C"}, {"T2", "°C"}, {"T0", "K"}}, "", nullptr},
    {"exp(x)", {{"x", "мм"}}, "", "the argument of exp, `x` [мм], is not dimensionless"},
    {"ln(p)", {{"p", "%"}}, "", nullptr},
    {"sin(φ)", {{"φ", "рад"}}, "", nullptr},
    {"sin(φ)", {{"φ", "°"}}, "", "sin takes an angle in radians, and `φ` [°] is not"},
    {"cos(φ*3.14159/180)", {{"φ", "°"}}, "", nullptr},
    {"x^0.5", {{"x", "мм"}}, "", "`x` [мм] to the power `0.5`, which is not a whole number written in the formula"},
    {"x^0.5", {{"x", "мм²"}}, "мм", nullptr},
    {"sqrt(x)", {{"x", "мм^2"}}, "мм", nullptr},
    {"x^n", {{"x", "мм"}, {"n", "с"}}, "", "the exponent `n` [с] is not dimensionless"},
    {"x^n", {{"x", "мм"}, {"n", ""}}, "", "`x` [мм] to the power `n`, which is not a whole number"},
    {"x^n", {{"x", "%"}, {"n", ""}}, "", nullptr},
    {"x*1000", {{"x", "м"}}, "мм", nullptr},
    {"x", {{"x", "м"}}, "мм", "the model gives м; the output is declared in мм: factor 1000"},
    {"U*I", {{"U", "В"}, {"I", "мА"}}, "мВт", nullptr},
    {"U/I", {{"U", "V"}, {"I", "A"}}, "В", "the model gives V/A; the output is declared in В"},
    {"C*Vk/Va", {{"C", "мг/дм3"}, {"Vk", "см3"}, {"Va", "мл"}}, "мг/л", nullptr},
    {"4", {}, "мм", nullptr},
    {"(a/b)^2", {{"a", "мм"}, {"b", "м"}}, "ppm", nullptr},
    {"(a/b)^0.3", {{"a", "мм"}, {"b", "м"}}, "", nullptr},
    {"t^2", {{"t", "°C"}}, "K^2", "`t` [°C] ^ 2 — a temperature in °C"},
};

TEST(UnitCheck, NamesTheTermsThatDisagree)
{
    for (const TCheckCase& c : CheckCases) {
        // Each row gets a fresh calc, so one case's warnings never carry into the next. Every
        // input has value 2 and uncertainty 0.1.
        TOrmetaCalc calc;
        calc.OutputName = "y";
        calc.OutputUnit = c.OutputUnit;
        calc.FormulaGrammar = TFormulaGrammar::Conventional;
        calc.ModelFormula = c.Formula;
        for (const auto& [name, unit] : c.Inputs)
            AddWithUnit(calc, name, unit, 2, 0.1);
        // Every row must calculate, warned or not, since the unit check never turns into a formula
        // error.
        ASSERT_TRUE(Calculate(calc));
        const auto warnings = UnitWarnings(calc);
        if (!c.Warning) {
            EXPECT_TRUE(warnings.empty()) << c.Formula << ": " << warnings.front();
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u) << c.Formula;
        EXPECT_NE(warnings[0].find(c.Warning), std::string::npos) << c.Formula << ": " << warnings[0];
    }
}

// A text that is no unit switches the check off once, whatever the formula, and the result still comes.
TEST(UnitCheck, UnknownUnitSwitchesTheCheckOff)
{
    TOrmetaCalc calc;
    calc.OutputName = "N";
    // The output text од. is also refused by ParseUnit, yet the expected warning names only шт,
    // the unknown input unit.
    calc.OutputUnit = "од.";
    calc.ModelFormula = "a+b+c";
    AddWithUnit(calc, "a", "мм", 1, 0.1);
    AddWithUnit(calc, "b", "°C", 1, 0.1);
    AddWithUnit(calc, "c", "шт", 1, 0.1);
    ASSERT_TRUE(Calculate(calc));
    // The plain sum 1+1+1 is still computed even though мм, °C and шт are added together.
    EXPECT_EQ(calc.Value, 3);
    const TUnitCheck check = CheckUnits(calc);
    EXPECT_EQ(check.State, TUnitCheckState::Off);
    EXPECT_EQ(UnitWarnings(calc), std::vector<std::string>{"Evaluation «N»: the unit «шт» is not known, so the units "
                                                           "of this evaluation are not checked."});
}

// A nested evaluation enters its parent in its output's unit.
TEST(UnitCheck, NestedEvaluationGivesItsOutputUnit)
{
    for (const auto& [current, warns] : {std::pair{"А", false}, std::pair{"мА", true}}) {
        TOrmetaCalc power;
        power.OutputName = "P";
        power.OutputUnit = "Вт";
        power.ModelFormula = "U*I";
        AddWithUnit(power, "U", "В", 10, 0.1);
        TOrmetaCalc& i = AddNestedCalc(power, "I", "Us/Rs");
        i.OutputUnit = current;
        AddWithUnit(i, "Us", "мВ", 75, 0.1);
        AddWithUnit(i, "Rs", "мОм", 15, 0.01);
        ASSERT_TRUE(Calculate(power));
        EXPECT_EQ(!UnitWarnings(power).empty(), warns) << current;
        EXPECT_EQ(!UnitWarnings(i).empty(), warns) << current;
    }
}

// Each case is the output unit over the input unit, cancelled where dimensions match: °C over K
// and Вт over В·А give 1, while мм over м stays мм/м. An empty unit counts as 1. Texts that are
// not units, such as од., are still written as quotients, with parentheses around one containing a
// space.
TEST(SensitivityUnit, IsTheOutputsUnitOverTheInputs)
{
    // clang-format off
    const struct {
        const char* Output;
        const char* Input;
        const char* Unit;
    } cases[] = {
        {"Ом", "°C", "Ом/°C"},      {"мм", "нм", "мм/нм"},      {"°C", "°C", "1"},
        {"", "мм", "мм⁻¹"},         {"мм", "", "мм"},           {"", "", "1"},
        {"Вт", "В", "Вт/В"},        {"мг/дм3", "см3", "мг/(дм³·см³)"}, {"Ом", "1/K", "Ом·K"},
        {"°C", "K", "1"},           {"Вт", "В·А", "1"},         {"мм", "м", "мм/м"},
        {"од.", "В", "од./В"},      {"В", "од. зн.", "В/(од. зн.)"}, {"од.", "", "од."},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(SensitivityUnit(c.Output, c.Input), c.Unit) << c.Output << " / " << c.Input;
    // WithSensitivityUnit joins the number and unit with a space and leaves the number bare when
    // the unit is 1.
    EXPECT_EQ(WithSensitivityUnit("0.5", "Ом/°C"), "0.5 Ом/°C");
    EXPECT_EQ(WithSensitivityUnit("1", "1"), "1");
}

} // namespace

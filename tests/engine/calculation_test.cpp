// Value, sensitivity coefficients and combined standard uncertainty of an evaluation tree.
#include "engine/calculation.h"
#include "engine/combined_variance.h"
#include "engine/correlation_check.h"
#include "evaluation_builder.h"
#include "formula/evaluator.h"
#include "formula/float_errors.h"
#include "formula/parser.h"
#include "model/correlation_fit.h"
#include "model/input_order.h"
#include "text/language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// «a*b» with a = 2 (u 0.1) and b = 3 (u 0.2): c_a = 3, c_b = 2, contributions 0.3 and 0.4.
class ProductOfTwo : public testing::Test {
protected:
    ProductOfTwo()
    {
        calc.OutputName = "y";
        calc.ModelFormula = "a*b";
        AddTypeA(calc, "a", 2, 0.1);
        AddTypeA(calc, "b", 3, 0.2);
    }
    TOrmetaCalc calc;
};

TEST_F(ProductOfTwo, ValueCoefficientsAndCombinedUncertainty)
{
    CalcEvaluation(calc);
    EXPECT_DOUBLE_EQ(calc.Value, 6);
    EXPECT_NEAR(calc.TypeA[0]->Sensitivity, 3, 1e-12);
    EXPECT_NEAR(calc.TypeA[1]->Sensitivity, 2, 1e-12);
    EXPECT_NEAR(calc.CombinedUncertainty, 0.5, 1e-12);
}

// Only R[i][j] with i < j counts, and only where the matrix has it: a matrix that does not fit its
// inputs (a nested evaluation from a damaged file) is read where it exists and nowhere else.
TEST_F(ProductOfTwo, ReadsTheCorrelationAboveTheDiagonalWhereItExists)
{
    const struct {
        const char* Name;
        TMatDouble R;
        double Uc;
    } cases[] = {
        {"none", {}, 0.5},
        {"full, upper element", {{1, 1}, {0, 1}}, 0.7},
        {"lower element only", {{1, 0}, {1, 1}}, 0.5},
        {"diagonal ignored", {{9, 0}, {0, 9}}, 0.5},
        {"one row", {{1, 1}}, 0.7},
        {"short rows", {{1}, {1, 1}}, 0.5},
        {"negative", {{1, -1}, {-1, 1}}, 0.1},
    };
    for (const auto& c : cases) {
        calc.Correlation = c.R;
        CalcEvaluation(calc);
        EXPECT_NEAR(calc.CombinedUncertainty, c.Uc, 1e-12) << c.Name;
    }
}

// The pair terms are added group by group (all Type A pairs before Type A with Type B), which
// decides the rounding when terms cancel: here the group order leaves V = 2, row by row 0.
TEST(CombinedVariance, AddsThePairTermsGroupByGroup)
{
    TOrmetaCalc calc;
    calc.ModelFormula = "a1+a2+a3+b";
    AddTypeA(calc, "a1", 0, 1);
    AddTypeA(calc, "a2", 0, 0.5);
    AddTypeA(calc, "a3", 0, 0.5);
    AddTypeB(calc, "b", 0, 0.5, DistNormal);
    calc.Correlation.assign(4, TArrDouble(4, 0));
    calc.Correlation[1][2] = -std::ldexp(1, 55); // Type A with Type A: 2 * 0.5 * 0.5 * R = -2^54
    calc.Correlation[0][3] = std::ldexp(1, 54);  // Type A with Type B: 2 * 1 * 0.5 * R = 2^54
    // Coefficients this large are refused by the calculation; the summation order is the variance's own.
    for (auto* input : {static_cast<TOrmetaInput*>(calc.TypeA[0].get()), static_cast<TOrmetaInput*>(calc.TypeA[1].get()),
                        static_cast<TOrmetaInput*>(calc.TypeA[2].get()), static_cast<TOrmetaInput*>(calc.TypeB[0].get())})
        input->Sensitivity = 1;
    EXPECT_DOUBLE_EQ(CombinedVariance(calc), 2.0);
}

TEST(CalcEvaluation, FormulaGroupsAsTheParserSplitsIt)
{
    const struct {
        const char* Formula;
        double Value;
    } cases[] = {{"a-b+c", 10 - (3 + 2)}, {"(a-b)+c", (10 - 3) + 2}, {"a*b-", 30}};
    for (const auto& c : cases) {
        TOrmetaCalc calc;
        calc.ModelFormula = c.Formula;
        AddTypeA(calc, "a", 10, 0.1);
        AddTypeA(calc, "b", 3, 0.1);
        AddTypeA(calc, "c", 2, 0.1);
        CalcEvaluation(calc);
        EXPECT_DOUBLE_EQ(calc.Value, c.Value) << c.Formula;
    }
}

class FormulaErrors : public testing::TestWithParam<TLanguage> {
  protected:
    void SetUp() override { SetCurrentLanguage(GetParam()); }
    void TearDown() override { SetCurrentLanguage(TLanguage::Ukrainian); }
};

// Positions count in the formula as typed, even though it was parsed between "0+" and "+0".
TEST_P(FormulaErrors, ReportThePositionInTheTypedFormula)
{
    const struct {
        const char* Formula;
        int32_t Position;
    } cases[] = {{"   ", 3}, {"", 0}, {"a*(b", 6}, {"a*q", 3}};
    const std::string head =
        Msg("Помилка в формулі (або змінних) моделі на позиції ", "Ошибка в формуле (или переменных) на позиции ",
            "Error in the model formula (or its variables) at position ");
    const std::string tail =
        Msg(". Обчислення неможливе.", ". Вычисление невозможно.", ". Calculation is not possible.");
    for (const auto& c : cases) {
        TOrmetaCalc calc;
        calc.ModelFormula = c.Formula;
        AddTypeA(calc, "a", 2, 0.1);
        AddTypeA(calc, "b", 3, 0.2);
        try {
            CalcEvaluation(calc);
            ADD_FAILURE() << "no error for «" << c.Formula << "»";
        } catch (const EFormula& e) {
            EXPECT_EQ(e.Position, c.Position) << c.Formula;
            const std::string start = head + std::to_string(c.Position) + ". ";
            EXPECT_EQ(e.Text.substr(0, start.size()), start) << e.Text;
            ASSERT_GT(e.Text.size(), start.size() + tail.size()) << e.Text;
            EXPECT_EQ(e.Text.substr(e.Text.size() - tail.size()), tail) << e.Text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, FormulaErrors,
                         testing::Values(TLanguage::Ukrainian, TLanguage::Russian, TLanguage::English));

// y = 2*x where x = a + b is a nested evaluation: a = 2 (u 0.3), b = 3 (u 0.4).
class NestedSum : public testing::Test {
protected:
    NestedSum()
    {
        parent.OutputName = "y";
        parent.ModelFormula = "2*x";
        TOrmetaCalc& x = AddNestedCalc(parent, "x", "a+b");
        AddTypeA(x, "a", 2, 0.3);
        AddTypeA(x, "b", 3, 0.4);
    }
    TOrmetaCalc& Nested() { return *parent.Nested[0]; }
    TOrmetaCalc parent;
};

TEST_F(NestedSum, NestedEvaluationIsCalculatedFirstAndSeenAsAVariable)
{
    CalcEvaluation(parent);
    EXPECT_DOUBLE_EQ(Nested().Value, 5);
    EXPECT_NEAR(Nested().CombinedUncertainty, 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(parent.Value, 10);
    EXPECT_NEAR(Nested().Sensitivity, 2, 1e-12);
    EXPECT_NEAR(parent.CombinedUncertainty, 1, 1e-12);
}

TEST_F(NestedSum, NestedResultsStayWhenTheParentFormulaFails)
{
    parent.ModelFormula = "2*";
    parent.Value = -1;
    EXPECT_THROW(CalcEvaluation(parent), EFormula);
    EXPECT_DOUBLE_EQ(Nested().Value, 5);
    EXPECT_DOUBLE_EQ(parent.Value, -1);
}

// A level outside (0, 1) anywhere in the tree is an error that names its evaluation; nothing of the
// parent is calculated.
TEST_F(NestedSum, RefusesALevelOutsideZeroToOneAnywhereInTheTree)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (TOrmetaCalc* bad : {&parent, &Nested()}) {
        for (double level : {1.0, 0.0, -0.2, 1.5, nan}) {
            parent.ConfidenceLevel = 0.95;
            Nested().ConfidenceLevel = 0.95;
            bad->ConfidenceLevel = level;
            parent.CombinedUncertainty = -1;
            try {
                CalcEvaluation(parent);
                ADD_FAILURE() << "level " << level << " accepted in " << bad->OutputName;
            } catch (const ECalculation& e) {
                EXPECT_NE(std::string(e.what()).find("«" + bad->OutputName + "»"), std::string::npos) << e.what();
            }
            EXPECT_DOUBLE_EQ(parent.CombinedUncertainty, -1);
        }
    }
}

// An exact constant or identical observations: the coefficient comes from a small fallback step
// and the contribution is 0.
TEST(CalcEvaluation, InputsWithZeroUncertaintyContributeNothing)
{
    for (double k : {3.0, 0.0, -1e6}) {
        TOrmetaCalc calc;
        calc.ModelFormula = "a*k";
        calc.CoverageMethod = MethodStudent;
        AddTypeA(calc, "a", 2, 0.1);
        AddTypeA(calc, "k", k, 0);
        CalcEvaluation(calc);
        EXPECT_NEAR(calc.TypeA[1]->Sensitivity, 2, 1e-6) << k;
        EXPECT_NEAR(calc.CombinedUncertainty, 0.1 * std::abs(k), 1e-9 * std::max(1.0, std::abs(k))) << k;
    }
}

// The coefficients of a model whose inputs appear several times, inside functions and in a long sum,
// are those of whole evaluations of the formula with one value moved, bit for bit, over the distance
// between the two moved values.
TEST(CalcEvaluation, CoefficientsAreThoseOfWholeEvaluations)
{
    TOrmetaCalc calc;
    calc.CoverageMethod = MethodNormal;
    calc.ModelFormula = "a*sin(b)/(c+a)^2-ln(b)*c";
    AddTypeA(calc, "a", 2, 0.1);
    AddTypeB(calc, "b", 0.7, 0.02, DistNormal);
    AddTypeB(calc, "c", 3, 0.3, DistUniform);
    for (int i = 0; i < 300; ++i) {
        const std::string name = "x" + std::to_string(i);
        AddTypeB(calc, name, 1 + i / 7.0, 0.01 * (i % 5 + 1), DistNormal);
        calc.ModelFormula += "+" + std::to_string(i % 3) + ".5*" + name + "*a";
    }
    CalcEvaluation(calc);

    TSymbols symbols;
    TValues values;
    for (const InputView& input : InputsInOrder(calc)) {
        symbols.push_back(input.Name());
        values.push_back(input.Value());
    }
    const TParseResult parsed = ParseFormula("0+" + calc.ModelFormula + "+0", symbols);
    ASSERT_NE(parsed.Root, nullptr);
    EXPECT_EQ(calc.Value, EvaluateTree(*parsed.Root, values));
    for (size_t k = 0; k < values.size(); ++k) {
        const double x = values[k];
        const double h = 0.1 * InputAt(calc, static_cast<int32_t>(k)).StdUncertainty();
        values[k] = x + h;
        const double up = EvaluateTree(*parsed.Root, values);
        values[k] = x - h;
        const double down = EvaluateTree(*parsed.Root, values);
        values[k] = x;
        ASSERT_EQ(InputAt(calc, static_cast<int32_t>(k)).Sensitivity(), CheckedDivide(up - down, (x + h) - (x - h)))
            << k;
    }
}

TEST(FitCorrelationToInputs, KeepsNoMatrixWithoutCoefficients)
{
    TOrmetaCalc calc;
    calc.ModelFormula = "a+b+c";
    AddTypeA(calc, "a", 1, 0.1);
    AddTypeA(calc, "b", 2, 0.2);
    AddTypeA(calc, "c", 3, 0.3);
    // The diagonal and the part below it are never read: no coefficient.
    calc.Correlation = {{1, 0}, {0.5, 1}};
    FitCorrelationToInputs(calc);
    EXPECT_TRUE(calc.Correlation.empty());
    CalcEvaluation(calc);
    // The same result, bit for bit, as with all the zero pair terms summed.
    TOrmetaCalc zeros;
    zeros.ModelFormula = calc.ModelFormula;
    AddTypeA(zeros, "a", 1, 0.1);
    AddTypeA(zeros, "b", 2, 0.2);
    AddTypeA(zeros, "c", 3, 0.3);
    zeros.Correlation.assign(3, TArrDouble(3, 0.0));
    CalcEvaluation(zeros);
    EXPECT_EQ(calc.CombinedUncertainty, zeros.CombinedUncertainty);

    calc.Correlation = {{1, 0.5}};
    FitCorrelationToInputs(calc);
    EXPECT_EQ(calc.Correlation, (TMatDouble{{1, 0.5, 0}, {0, 0, 0}, {0, 0, 0}}));
}

// A contribution whose square or a variance whose sum has no finite value fails, naming the input,
// instead of giving an infinite u_c.
TEST(CalcEvaluation, OverflowingContributionFailsNamingTheInput)
{
    const struct {
        const char* Formula;
        double U;
        const char* Ukrainian;
        const char* Russian;
    } cases[] = {
        {"big*(1e+200)+small", 1, "«big» (коефіцієнт чутливості", "«big» (коэффициент чувствительности"},
        {"big*(1e+150)+small*(1e+150)", 1e4, "сумарна дисперсія завелика", "суммарная дисперсия слишком велика"},
    };
    for (const auto& c : cases)
        for (const bool ukrainian : {true, false}) {
            SCOPED_TRACE(c.Formula);
            SetCurrentLanguage(ukrainian ? TLanguage::Ukrainian : TLanguage::Russian);
            TOrmetaCalc calc;
            calc.OutputName = "y";
            calc.CoverageMethod = MethodNormal;
            calc.ModelFormula = c.Formula;
            AddTypeB(calc, "big", 1, c.U, DistNormal);
            AddTypeB(calc, "small", 1, c.U, DistNormal);
            try {
                CalcEvaluation(calc);
                ADD_FAILURE() << "u_c = " << calc.CombinedUncertainty;
            }
            catch (const ECalculation& failure) {
                EXPECT_NE(std::string(failure.what()).find(ukrainian ? c.Ukrainian : c.Russian), std::string::npos)
                    << failure.what();
            }
        }
    SetCurrentLanguage(TLanguage::Ukrainian);
}

// Coefficients from a file are not checked by the correlation tab: the calculation refuses those
// outside [−1, 1], naming the evaluation, the two inputs and the value.
TEST_F(ProductOfTwo, RefusesACoefficientOutsideMinusOneToOne)
{
    for (double r : {1.5, -1.0001, std::numeric_limits<double>::quiet_NaN()}) {
        calc.Correlation = {{1, r}, {r, 1}};
        try {
            CalcEvaluation(calc);
            ADD_FAILURE() << r;
        }
        catch (const ECalculation& e) {
            const std::string text = e.what();
            for (const char* part : {"«y»", "«a»", "«b»"})
                EXPECT_NE(text.find(part), std::string::npos) << text;
        }
    }
    calc.Correlation = {{1, 1.5}, {1.5, 1}};
    try {
        CalcEvaluation(calc);
    }
    catch (const ECalculation& e) {
        EXPECT_NE(std::string(e.what()).find("1.5"), std::string::npos) << e.what();
    }
}

// Three inputs cannot all be strongly anti-correlated with each other: the matrix itself is checked,
// whatever the sensitivity coefficients make of u_c². The boundary (r = −0.5 pairwise, semidefinite)
// is possible and gives u_c = 0 for the sum of three equal contributions.
TEST(CorrelationCheck, InconsistentCoefficientsNameTheEvaluation)
{
    const struct {
        const char* what;
        double r;
        bool consistent;
    } cases[] = {
        {"-0.9 pairwise", -0.9, false},
        {"-0.6 pairwise", -0.6, false},
        {"-0.5 pairwise, singular", -0.5, true},
        {"0.9 pairwise", 0.9, true},
        {"1 pairwise", 1, true},
    };
    for (const auto& c : cases) {
        TOrmetaCalc calc;
        calc.OutputName = "sum";
        calc.ModelFormula = "a+b+d";
        for (const char* name : {"a", "b", "d"})
            AddTypeA(calc, name, 1, 0.1);
        calc.Correlation = {{1, c.r, c.r}, {c.r, 1, c.r}, {c.r, c.r, 1}};
        EXPECT_EQ(IsPositiveSemidefinite(calc.Correlation, 3), c.consistent) << c.what;
        if (c.consistent) {
            EXPECT_NO_THROW(CalcEvaluation(calc)) << c.what;
            continue;
        }
        try {
            CalcEvaluation(calc);
            ADD_FAILURE() << c.what;
        }
        catch (const ECalculation& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("«sum»"), std::string::npos) << text;
            EXPECT_NE(text.find(Msg("несумісні", "несовместимы", "inconsistent")), std::string::npos) << text;
        }
    }
}

TEST(CorrelationCheck, OnlyCorrelatedInputsAndTheirCoefficientsCount)
{
    // Independent inputs, a missing or short matrix: nothing to refuse.
    EXPECT_TRUE(IsPositiveSemidefinite({}, 1000));
    EXPECT_TRUE(IsPositiveSemidefinite({{1, 0.3}}, 4));
    // The entries below the diagonal and on it are not read, as the variance does not read them.
    EXPECT_TRUE(IsPositiveSemidefinite({{5, 0.2}, {-7, 5}}, 2));
    // Two pairs that are each possible, joined by a third coefficient into an impossible triangle.
    EXPECT_FALSE(IsPositiveSemidefinite({{1, 0.9, -0.9}, {0, 1, 0.9}, {0, 0, 1}}, 3));
}

// Values so large that a tenth of u is below their last digit: a linear model keeps its exact
// coefficients (the frequency difference of two optical clocks, 0.4 Hz = 6.4 units in the last place);
// an uncertainty below 4 units in the last place is refused, naming the input and offering an offset
// (two time stamps in seconds since 1970 with u = 0.17 µs, below one unit in the last place).
TEST(CalcEvaluation, StepsTheArithmeticResolves)
{
    TOrmetaCalc frequency;
    frequency.ModelFormula = "f1-f2";
    frequency.ConfidenceLevel = 0.9545;
    AddTypeB(frequency, "f1", 429228004229873.0, 0.4, DistNormal);
    AddTypeB(frequency, "f2", 429228004229872.0, 0.4, DistNormal);
    CalcEvaluation(frequency);
    EXPECT_EQ(frequency.TypeB[0]->Sensitivity, 1);
    EXPECT_EQ(frequency.TypeB[1]->Sensitivity, -1);
    EXPECT_NEAR(frequency.CoverageFactor * frequency.CombinedUncertainty, 2.0001 * 0.4 * std::sqrt(2.0), 1e-12);

    const std::pair<TLanguage, const char*> languages[] = {
        {TLanguage::Ukrainian, "відхилення від круглого значення (наприклад, t1 − 1700000000)"},
        {TLanguage::Russian, "отклонение от круглого значения (например, t1 − 1700000000)"},
        {TLanguage::English, "offset from a round value (for example t1 − 1700000000)"}};
    for (const auto& [language, advice] : languages) {
        SetCurrentLanguage(language);
        TOrmetaCalc stamps;
        stamps.OutputName = "dt";
        stamps.ModelFormula = "t2-t1";
        AddTypeB(stamps, "t1", 1700000000.0, 1.7e-7, DistUniform);
        AddTypeB(stamps, "t2", 1700000000.0000123, 1.7e-7, DistUniform);
        try {
            CalcEvaluation(stamps);
            ADD_FAILURE() << "dt = " << stamps.Value << " ± " << stamps.CombinedUncertainty;
        }
        catch (const ECalculation& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("«dt»"), std::string::npos) << text;
            EXPECT_NE(text.find("«t1»"), std::string::npos) << text;
            EXPECT_NE(text.find(advice), std::string::npos) << text;
        }
    }
    SetCurrentLanguage(TLanguage::Ukrainian);
}

// A failure inside a nested evaluation names that evaluation (the deepest one where it happened).
TEST(CalcEvaluation, NestedFailuresNameTheirEvaluation)
{
    const struct {
        const char* what;
        const char* formula;
    } cases[] = {
        {"division by zero", "a/(a-a)"},
        {"formula error", "a*(b"},
        {"unknown name", "a+q"},
    };
    for (const auto& c : cases) {
        TOrmetaCalc parent;
        parent.OutputName = "y";
        parent.ModelFormula = "2*x";
        TOrmetaCalc& x = AddNestedCalc(parent, "x", "z+1");
        TOrmetaCalc& z = AddNestedCalc(x, "z", c.formula);
        AddTypeA(z, "a", 2, 0.3);
        AddTypeA(z, "b", 3, 0.4);
        try {
            CalcEvaluation(parent);
            ADD_FAILURE() << c.what;
        }
        catch (const ECalculation& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("«z»"), std::string::npos) << c.what << ": " << text;
            EXPECT_EQ(text.find("«x»"), std::string::npos) << c.what << ": " << text;
        }
    }
}

} // namespace

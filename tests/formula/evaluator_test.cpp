// Evaluation of a parsed formula, the power rule and the number conversion.
#include "formula/evaluator.h"
#include "formula/float_errors.h"
#include "formula/parser.h"
#include "formula_test_support.h"
#include "text/convert_error.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Symbols and values match by position: a = 1.5, b = 3.0, c = 2.0, x = 0.5.
const TSymbols Symbols = {"a", "b", "c", "x"};
const TValues Values = {1.5, 3.0, 2.0, 0.5};

// Parses against the given names and evaluates with the given decimal separator. A formula that
// does not parse throws logic_error with the parser's text, so a parse error never counts as one
// of the expected evaluation failures.
double Evaluate(const std::string& formula, const TSymbols& symbols = Symbols, const TValues& values = Values,
                char separator = '.')
{
    const TParseResult parsed = ParseFormula(formula, symbols);
    if (!parsed.Root)
        throw std::logic_error("«" + formula + "» does not parse: " + parsed.Error->Text);
    return EvaluateTree(*parsed.Root, values, separator);
}

enum class TFailure { ZeroDivide, InvalidOp, Overflow, Convert };

// Maps a failure kind to its exception type, so case tables can name the expected failure as a
// plain value.
void ExpectFailure(const std::function<void()>& action, TFailure failure)
{
    switch (failure) {
    case TFailure::ZeroDivide:
        EXPECT_THROW(action(), EZeroDivide);
        break;
    case TFailure::InvalidOp:
        EXPECT_THROW(action(), EInvalidOp);
        break;
    case TFailure::Overflow:
        EXPECT_THROW(action(), EOverflow);
        break;
    case TFailure::Convert:
        EXPECT_THROW(action(), EConvertError);
        break;
    }
}

TEST(EvaluateTree, Values)
{
    struct TCase {
        std::string Formula;
        double Value;
    };
    const double pi = std::numbers::pi;
    // The expected values show the grouping. A chain of + and - nests to the right: a-b-c is
    // 1.5-(3-2) = 0.5 and a-b+c is 1.5-(3+2) = -3.5. In the same way a/b*c is 1.5/(3·2) = 0.25.
    // Brackets restore left grouping. c^2*b is 64 = 2^(2·3), so the power takes the whole product
    // as its exponent. 0^0 is 1 and actg(1e-17) is π/2.
    const std::vector<TCase> cases = {
        {"a*2", 3.0},
        {"a-b-c", 1.5 - (3.0 - 2.0)},
        {"a-b+c", 1.5 - (3.0 + 2.0)},
        {"(a-b)+c", (1.5 - 3.0) + 2.0},
        {"a/b*c", 1.5 / (3.0 * 2.0)},
        {"a/b/c", 1.5 / (3.0 / 2.0)},
        {"c^2*b", 64.0},
        {"-a*b", -4.5},
        {"a*(-b)", -4.5},
        {"+a", 1.5},
        {"2^3", 8.0},
        {"2^0.5", std::exp(0.5 * std::log(2.0))},
        {"(0-8)^3", -512.0},
        {"(0-2)^(0-3)", -0.125},
        {"0^2", 0.0},
        {"0^0", 1.0},
        {"b^0", 1.0},
        {"2.5e-3*4", 0.01},
        {"1E+2", 100.0},
        {"cos(0)", 1.0},
        {"sin(x)", std::sin(0.5)},
        {"tg(x)", std::tan(0.5)},
        {"ctg(x)", 1.0 / std::tan(0.5)},
        {"acos(x)", std::acos(0.5)},
        {"asin(x)", std::asin(0.5)},
        {"atg(1)", pi / 4},
        {"actg(0)", pi / 2},
        {"actg(1e-17)", pi / 2},
        {"actg(1)", pi / 4},
        {"actg(0-1)", -pi / 4},
        {"exp(0)", 1.0},
        {"ln(exp(2))", std::log(std::exp(2.0))},
        {"log(1000)", 3.0},
        {"sqrt(b*3)", 3.0},
        {"exp(0-1000)", 0.0}, // underflow is not a failure
        {"asin(1)", pi / 2},
        {"acos(0-1)", pi},
    };
    // EXPECT_DOUBLE_EQ allows a difference of up to four units in the last place.
    for (const TCase& c : cases) {
        SCOPED_TRACE("formula «" + c.Formula + "»");
        EXPECT_DOUBLE_EQ(Evaluate(c.Formula), c.Value);
    }
}

TEST(EvaluateTree, Failures)
{
    struct TCase {
        std::string Formula;
        TFailure Failure;
    };
    // Logarithms, roots and arcsines outside their domain, a fractional power of a negative base,
    // and 0/0 are InvalidOp. Zero divided into, or taken to a log or a negative power, is
    // ZeroDivide. Results beyond the double range are Overflow. Number text that the '.' separator
    // cannot read is a Convert failure.
    const std::vector<TCase> cases = {
        {"(0-8)^0.5", TFailure::InvalidOp},
        {"ctg(0)", TFailure::ZeroDivide},
        {"ln(0)", TFailure::ZeroDivide},
        {"log(0)", TFailure::ZeroDivide},
        {"ln(0-1)", TFailure::InvalidOp},
        {"log(0-2)", TFailure::InvalidOp},
        {"sqrt(0-1)", TFailure::InvalidOp},
        {"asin(1.5)", TFailure::InvalidOp},
        {"acos(0-2)", TFailure::InvalidOp},
        {"a/0", TFailure::ZeroDivide},
        {"0/0", TFailure::InvalidOp},
        {"0^(0-1)", TFailure::ZeroDivide},
        {"0^(0-0.5)", TFailure::ZeroDivide},
        {"exp(1000)", TFailure::Overflow},
        {"10^400", TFailure::Overflow},
        {"1e+300*(1e+300)", TFailure::Overflow}, // see ParseFormula.ExponentSignIsAnAdditiveOperator
        {"1e+308+1e+308", TFailure::Overflow},
        {"2Е-3", TFailure::Convert}, // Cyrillic exponent letter
        {"2.5e-", TFailure::Convert},
        {"2,5", TFailure::Convert},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("formula «" + c.Formula + "»");
        ExpectFailure([&] { Evaluate(c.Formula); }, c.Failure);
    }
}

TEST(EvaluateTree, DecimalSeparator)
{
    // The separator decides which of '.' and ',' a number may contain, and the other one is
    // refused. 2,5e+1*a is 25·1.5 = 37.5.
    EXPECT_DOUBLE_EQ(Evaluate("2,5", Symbols, Values, ','), 2.5);
    EXPECT_THROW(Evaluate("2.5", Symbols, Values, ','), EConvertError);
    EXPECT_DOUBLE_EQ(Evaluate("2.5", Symbols, Values, '.'), 2.5);
    EXPECT_THROW(Evaluate("2,5", Symbols, Values, '.'), EConvertError);
    EXPECT_DOUBLE_EQ(Evaluate("2,5e+1*a", Symbols, Values, ','), 37.5);
}

TEST(EvaluateTree, VariableBeforeNumber)
{
    // A leaf whose text is both a number and a variable name is the variable; the first name wins.
    EXPECT_DOUBLE_EQ(Evaluate("2*3", {"2"}, {5.0}), 15.0);
    // Worked: in 2*3 the leaf 2 is the variable, so the result is 5·3 = 15. In v+1, v comes from
    // position 0, giving 1+1 = 2 rather than 101.
    EXPECT_DOUBLE_EQ(Evaluate("v+1", {"v", "v"}, {1.0, 100.0}), 2.0);
}

TEST(EvaluateTree, SameTreeTwice)
{
    const TParseResult parsed = ParseFormula("a*b-c", Symbols);
    ASSERT_NE(parsed.Root, nullptr);
    // The same tree text before and after shows that evaluation leaves the tree unchanged, so one
    // parse serves many value sets: 2·3-1 = 5 and 4·0.5-3 = -1.
    const std::string before = TreeText(*parsed.Root);
    EXPECT_DOUBLE_EQ(EvaluateTree(*parsed.Root, {2.0, 3.0, 1.0, 0.0}), 5.0);
    EXPECT_DOUBLE_EQ(EvaluateTree(*parsed.Root, {4.0, 0.5, 3.0, 0.0}), -1.0);
    EXPECT_EQ(TreeText(*parsed.Root), before);
}

TEST(EvaluateTree, NonFiniteVariableValueIsRefused)
{
    // An infinite input raises Overflow and a NaN input raises InvalidOp.
    EXPECT_THROW(Evaluate("a", {"a"}, {std::numeric_limits<double>::infinity()}), EOverflow);
    EXPECT_THROW(Evaluate("a", {"a"}, {std::numeric_limits<double>::quiet_NaN()}), EInvalidOp);
}

TEST(EvaluateTree, LongFlatSum)
{
    // A flat chain of 1000 additions of 0.5 must give 500.
    std::string formula = "a";
    for (int i = 1; i < 1000; ++i)
        formula += "+a";
    EXPECT_DOUBLE_EQ(Evaluate(formula, {"a"}, {0.5}), 500.0);
}

TEST(EvaluateTree, TreeNearTheDepthBound)
{
    // Right-nested sum and left-nested brackets just below MaxFormulaDepth: parsed, evaluated and
    // released without trouble.
    std::string sum = "a";
    // 1999 terms form a right-nested chain about 1999 levels deep.
    for (int i = 1; i < 1999; ++i)
        sum += "+a";
    EXPECT_DOUBLE_EQ(Evaluate(sum, {"a"}, {1.0}), 1999.0);
    std::string nested = "a";
    // 989 wrappings, each one bracket level deeper and subtracting 1, give 1 - 989 = -988.
    for (int i = 1; i < 990; ++i)
        nested = "(" + nested + "-a)";
    EXPECT_DOUBLE_EQ(Evaluate(nested, {"a"}, {1.0}), -988.0);
}

TEST(FormulaProgram, MovedInputGivesTheWholeEvaluationBitForBit)
{
    // x and a appear more than once, c not at all; the sum is long enough to be deep.
    std::string formula = "sin(x)*a/(b+x)^2-ln(a)";
    for (int i = 0; i < 50; ++i)
        formula += "+0.1*x";
    const TParseResult parsed = ParseFormula(formula, Symbols);
    ASSERT_NE(parsed.Root, nullptr);
    // The program is built once from the tree. Evaluate fixes the estimate at the base values, and
    // each moved evaluation must equal a full tree evaluation bit for bit, which is why EXPECT_EQ
    // is used and not a near test.
    TFormulaProgram program(*parsed.Root, '.');
    const double estimate = program.Evaluate(Values);
    EXPECT_EQ(estimate, EvaluateTree(*parsed.Root, Values));
    // Covers every symbol index in turn, including c, which the formula never reads.
    for (int32_t k = 0; k < 4; ++k)
        for (const double moved : {0.75, 1.0 / 3, 2.5}) {
            TValues values = Values;
            values[k] = moved;
            EXPECT_EQ(program.EvaluateMoved(k, moved), EvaluateTree(*parsed.Root, values)) << k << " " << moved;
        }
    // Matching the estimate here also shows that the earlier moves left no trace.
    EXPECT_EQ(program.EvaluateMoved(7, 1.0), estimate); // a symbol the formula does not use
    // Two inputs moved at once, after and between single moves.
    for (const auto& [j, k] : {std::pair(0, 3), std::pair(3, 1), std::pair(0, 3), std::pair(2, 7)}) {
        TValues values = Values;
        values[j] = 0.25;
        // When k is 7 it lies outside the values, so only j is moved in the reference.
        if (k < 4)
            values[k] = 1.75;
        EXPECT_EQ(program.EvaluateMovedPair(j, 0.25, k, 1.75), EvaluateTree(*parsed.Root, values)) << j << " " << k;
        // After each pair, moving j back to its base value must give the estimate again, so a pair
        // move leaves no changed value behind.
        EXPECT_EQ(program.EvaluateMoved(j, Values[j]), estimate);
    }
}

// The inputs below each outermost step that is not linear in them; a product or quotient by a
// constant is linear.
TEST(FormulaProgram, NonlinearGroups)
{
    using TGroups = std::vector<std::vector<int32_t>>;
    const struct {
        const char* Formula;
        TGroups Groups;
    } cases[] = {
        {"2*a+b/3-(c-x)*4", {}},
        {"a*b+c", {{0, 1}}},
        {"a/b+c/2", {{0, 1}}},
        {"sin(a)+b", {{0}}},
        {"2^a+b", {{0}}},
        {"(a+b)^2", {{0, 1}}},
        {"a*(b*c)+a*x", {{0, 1, 2}, {0, 3}}},
        {"3*(a*b+c)*2", {{0, 1}}},
        {"sqrt(2)*a", {}},
    };
    // Worked: a*(b*c)+a*x gives two groups, {a,b,c} and {a,x}. 3*(a*b+c)*2 keeps only {a,b},
    // because multiplying by the constants 3 and 2 is linear. sqrt(2)*a has no group, because
    // sqrt(2) reads no input.
    for (const auto& c : cases) {
        const TParseResult parsed = ParseFormula(c.Formula, Symbols);
        ASSERT_NE(parsed.Root, nullptr) << c.Formula;
        EXPECT_EQ(TFormulaProgram(*parsed.Root, '.').NonlinearGroups(), c.Groups) << c.Formula;
    }
}

TEST(FormulaProgram, MovedInputFailsAtTheSameNodeAndLeavesTheEstimates)
{
    const TParseResult parsed = ParseFormula("sqrt(a-2)+1/(a-1)+b", Symbols);
    ASSERT_NE(parsed.Root, nullptr);
    TFormulaProgram program(*parsed.Root, '.');
    EXPECT_THROW(program.EvaluateMoved(0, 3.0), std::logic_error); // nothing evaluated yet
    // At the base a = 3, both sqrt(a-2) and 1/(a-1) are defined. Moving a to 1 breaks both of
    // them.
    const double estimate = program.Evaluate({3.0, 1.0, 0.0, 0.0});
    // The square root comes first, as in a whole evaluation: not the division by zero.
    EXPECT_THROW(program.EvaluateMoved(0, 1.0), EInvalidOp);
    EXPECT_THROW(program.EvaluateMoved(0, std::numeric_limits<double>::infinity()), EOverflow);
    // The failed moves left the stored estimates intact: b moved to its base value 1 gives the
    // estimate, and b = 2 matches a full evaluation.
    EXPECT_EQ(program.EvaluateMoved(1, 1.0), estimate);
    EXPECT_EQ(program.EvaluateMoved(1, 2.0), EvaluateTree(*parsed.Root, {3.0, 2.0, 0.0, 0.0}));
}

TEST(PowerRule, Rules)
{
    // Any base to the zero power is 1, zero to a positive power is 0, and zero to a negative power
    // is ZeroDivide. An exponent of 2^31 = 2147483648 is refused for a negative base, while 2 and
    // 0.5 to that power give Overflow and 0.
    EXPECT_EQ(PowerRule(0.0, 0.0), 1.0);
    EXPECT_EQ(PowerRule(-5.0, 0.0), 1.0);
    EXPECT_EQ(PowerRule(0.0, 2.5), 0.0);
    EXPECT_EQ(PowerRule(0.0, 3e9), 0.0);
    EXPECT_EQ(PowerRule(-2.0, 3.0), -8.0);
    EXPECT_EQ(PowerRule(2.0, -2.0), 0.25);
    EXPECT_EQ(PowerRule(2.0, 0.5), std::exp(0.5 * std::log(2.0)));
    EXPECT_THROW(PowerRule(-2.0, 0.5), EInvalidOp);
    EXPECT_THROW(PowerRule(0.0, -1.0), EZeroDivide);
    EXPECT_THROW(PowerRule(0.0, -0.5), EZeroDivide);
    EXPECT_THROW(PowerRule(-2.0, 2147483648.0), EInvalidOp); // whole but beyond the repeated product
    EXPECT_THROW(PowerRule(2.0, 2147483648.0), EOverflow);
    EXPECT_EQ(PowerRule(2.0, -1e308), 0.0);
    EXPECT_EQ(PowerRule(0.5, 2147483648.0), 0.0);
}

// Up to the cube the products are the plain ones, bit for bit; beyond, squaring keeps the result
// within a relative n·ε of the exact power of the double (mpmath, 200 bits), at 2·log2 n products.
TEST(PowerRule, WholePowersBySquaring)
{
    for (const double base : {1.1, -1.3, 0.7, 3.14159, -0.999, 1.0000001, 1e-150, -7e101}) {
        SCOPED_TRACE(base);
        EXPECT_EQ(PowerRule(base, 1), base);
        EXPECT_EQ(PowerRule(base, 2), base * base);
        EXPECT_EQ(PowerRule(base, 3), base * base * base);
        // 1e-150 cubed underflows to 0, so the reciprocal check is skipped for that base.
        if (base * base * base != 0) {
            EXPECT_EQ(PowerRule(base, -3), 1.0 / (base * base * base));
        }
    }
    const struct {
        double Base;
        double Exponent;
        double Exact;
    } cases[] = {
        {1.0000000001, 1000000000, 1.105170927214346985},
        {1.0000001, 2000000000, 7.2259023525474904309e+86},
        {-1.3, 101, -322313564425.57754141},
        {0.7, 1000, 1.2532566399656388099e-155},
        {0.7, -1000, 1 / 1.2532566399656388099e-155},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Base) + "^" + std::to_string(c.Exponent));
        // The tolerance grows with the exponent: for n = 10^9 it is about 10^9·2.2e-16 ≈ 2.2e-7
        // relative.
        const double tolerance = std::abs(c.Exponent) * std::numeric_limits<double>::epsilon();
        EXPECT_NEAR(PowerRule(c.Base, c.Exponent) / c.Exact, 1.0, tolerance);
    }
}

TEST(PowerRule, HugeWholeExponentsEndEarly)
{
    // 2^31 - 1 is one below the exponent PowerRule.Rules shows being refused for a negative base.
    const double largest = 2147483647.0;
    const auto start = std::chrono::steady_clock::now();
    // A base of ±1 keeps magnitude 1, and its sign follows the exponent's parity: odd gives -1,
    // even gives 1.
    EXPECT_EQ(PowerRule(1.0, largest), 1.0);
    EXPECT_EQ(PowerRule(-1.0, largest), -1.0);
    EXPECT_EQ(PowerRule(-1.0, largest - 1), 1.0);
    EXPECT_EQ(PowerRule(-1.0, -largest), -1.0);
    EXPECT_EQ(PowerRule(0.5, largest), 0.0);              // the product underflows to 0 and stays there
    const double negativeZero = PowerRule(-0.5, largest); // sign still follows the parity
    EXPECT_EQ(negativeZero, 0.0);
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_FALSE(std::signbit(PowerRule(-0.5, largest - 1)));
    EXPECT_THROW(PowerRule(2.0, largest), EOverflow);
    EXPECT_THROW(PowerRule(1.001, largest), EOverflow);
    EXPECT_THROW(PowerRule(10.0, -400.0), EOverflow);   // the product overflows before the reciprocal
    EXPECT_THROW(PowerRule(0.1, -400.0), EZeroDivide);  // the product underflows to 0
    EXPECT_THROW(PowerRule(0.5, -largest), EZeroDivide);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The two-second bound fails if any call above works through its huge exponent one
    // multiplication at a time.
    EXPECT_LT(elapsed, std::chrono::seconds(2));
}

TEST(ConvertNumberText, Table)
{
    struct TCase {
        std::string Text;
        char Separator;
        double Value;
    };
    // Accepted forms: an optional sign, then digits with at most one separator, where digits may
    // be missing on one side (5. and .5), then an optional e or E with an optional sign and
    // digits. Underflow gives 0, and 0 with any exponent is 0.
    const std::vector<TCase> accepted = {
        {"2.5", '.', 2.5},
        {"2,5", ',', 2.5},
        {"25", ',', 25.0},
        {"1e3", '.', 1000.0},
        {"1E+3", ',', 1000.0},
        {"2,5e-1", ',', 0.25},
        {"5.", '.', 5.0},
        {".5", '.', 0.5},
        {"-2.5", '.', -2.5},
        {"+7", '.', 7.0},
        {"5.e+3", '.', 5000.0},
        {"0e999999999999999", '.', 0.0},
        {"1e-400", '.', 0.0},
        {"0.1", '.', 0.1},
        {"123456789012345678901234567890", '.', 123456789012345678901234567890.0},
    };
    for (const TCase& c : accepted) {
        SCOPED_TRACE("text «" + c.Text + "» with '" + std::string(1, c.Separator) + "'");
        EXPECT_EQ(ConvertNumberText(c.Text, c.Separator), c.Value);
    }
    // Refused forms: the other separator, Cyrillic letters that look like e, a missing exponent,
    // empty text, a lone separator or sign, spaces at either end, hexadecimal, inf and nan, a
    // second separator, doubled signs, and a byte that is not valid UTF-8.
    const std::vector<std::pair<std::string, char>> refused = {
        {"2.5", ','}, {"2,5", '.'}, {"2Е-3", '.'}, {"2е3", '.'},  {"2.5e-", '.'}, {"2.5e", '.'},  {"", '.'},
        {".", '.'},   {"e3", '.'},  {"-", '.'},    {" 1", '.'},   {"1 ", '.'},    {"1.2.3", '.'}, {"0x10", '.'},
        {"inf", '.'}, {"nan", '.'}, {"1e+", ','},  {"1,5,", ','}, {"++1", '.'},   {"1e--3", '.'}, {"\xFF", '.'},
    };
    for (const auto& [text, separator] : refused) {
        SCOPED_TRACE("text «" + text + "» with '" + std::string(1, separator) + "'");
        EXPECT_THROW(ConvertNumberText(text, separator), EConvertError);
    }
    // A magnitude too large is Overflow rather than a Convert failure, for either sign. An
    // underflowing negative keeps its sign as -0.
    EXPECT_THROW(ConvertNumberText("1e400", '.'), EOverflow);
    EXPECT_THROW(ConvertNumberText("1e99999999999999999999", '.'), EOverflow);
    EXPECT_THROW(ConvertNumberText("-1e400", '.'), EOverflow);
    EXPECT_TRUE(std::signbit(ConvertNumberText("-1e-400", '.')));
}

TEST(ConvertNumberText, MessageQuotesTheText)
{
    const std::pair<TLanguage, const char*> cases[] = {{TLanguage::Ukrainian, "«2.5» — не є числом."},
                                                       {TLanguage::Russian, "«2.5» — не является числом."},
                                                       {TLanguage::English, "«2.5» is not a number."}};
    // The same refused text must give, in full, the message of the language chosen for each pass,
    // quoting the text.
    for (const auto& [language, message] : cases) {
        TLanguageGuard guard(language);
        try {
            ConvertNumberText("2.5", ',');
            FAIL() << "no exception";
        }
        catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

} // namespace

// The grammar in which formulas are typed: precedence, grouping, numbers, errors, long chains.
#include "formula/evaluator.h"
#include "formula/parser_limits.h"
#include "formula/typed_parser.h"
#include "formula_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const TSymbols Symbols = {"a", "b", "c", "U", "R", "alpha", "t", "x", "d t"};
// Values match Symbols by index: a=7, b=3, c=2, U=2, R=4, alpha=0.004, t=25, x=0.5, and the name d
// t holds 10.
const TValues Values = {7.0, 3.0, 2.0, 2.0, 4.0, 0.004, 25.0, 0.5, 10.0};

// Throws when the text does not parse, so a failed case shows the parser's own message. The
// separator is passed on to evaluation as the decimal mark of number texts.
double Evaluate(const std::string& formula, char separator = '.')
{
    const TParseResult parsed = ParseTypedFormula(formula, Symbols);
    if (!parsed.Root)
        throw std::logic_error("«" + formula + "» does not parse: " + parsed.Error->Text);
    return EvaluateTree(*parsed.Root, Values, separator);
}

TEST(ParseTypedFormula, Values)
{
    struct TCase {
        std::string Formula;
        double Value;
    };
    // a = 7, b = 3, c = 2, U = 2, R = 4, alpha = 0.004, t = 25, x = 0.5
    const std::vector<TCase> cases = {
        {"U^2/R*(1+alpha*(t-20))", 1.02},
        {"a-b+c", 6.0},
        {"a-b-c", 2.0},
        {"a/b*c", 7.0 / 3.0 * 2.0},
        {"a/b/c", 7.0 / 3.0 / 2.0},
        {"a^2*b", 147.0},
        {"2^3^2", 512.0},
        {"-a^2", -49.0},
        {"(-a)^2", 49.0},
        {"-a*b", -21.0},
        {"a*-b", -21.0},
        {"a--b", 10.0},
        {"+a-+b", 4.0},
        {"a^-2", 1.0 / 49.0},
        {"2^-1^2", 0.5},
        {"a+b*c", 13.0},
        {"(a+b)*c", 20.0},
        {"a*b+c", 23.0},
        {"((a-(b-c)))*[x+1]/{c}", 4.5},
        {"sqrt(a*a+b*b-c^2*(a-b+c))", std::sqrt(49.0 + 9.0 - 4.0 * 6.0)},
        {"-sin(x)^2", -std::sin(0.5) * std::sin(0.5)},
        {"ln(exp(b))*2", 6.0},
        {"x*1e-3", 0.0005},
        {"x*1E+3", 500.0},
        {"2e5/a", 2e5 / 7.0},
        {"2.5e2-1", 249.0},
        {"1e-3^2", 1e-6},
        {"d t*2", 20.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("formula «" + c.Formula + "»");
        EXPECT_DOUBLE_EQ(Evaluate(c.Formula), c.Value);
    }
}

TEST(ParseTypedFormula, DecimalCommaAsTheSettingsSay)
{
    // With ',' as the separator, 2,5e-1 is read as 0.25, so the result is 7*0.25 = 1.75, the same
    // as with '.'.
    EXPECT_DOUBLE_EQ(Evaluate("a*2,5e-1", ','), 7.0 * 0.25);
    EXPECT_DOUBLE_EQ(Evaluate("a*2.5e-1", '.'), 7.0 * 0.25);
}

TEST(ParseTypedFormula, GroupsLikeArithmetic)
{
    struct TCase {
        std::string Formula;
        std::string Tree;
    };
    // Unlike the splitting grammar, + and - and * and / group to the left, while ^ groups to the
    // right. A leading minus binds looser than ^ but tighter than *: -a*b is (--(a)*b), not
    // --((a*b)).
    const std::vector<TCase> cases = {
        {"a-b+c", "((a-b)+c)"},
        {"a/b*c", "((a/b)*c)"},
        {"a^2*b", "((a^2)*b)"},
        {"2^3^2", "(2^(3^2))"},
        {"-a^2", "--((a^2))"},
        {"-a*b", "(--(a)*b)"},
        {"a^-b^c", "(a^--((b^c)))"},
        {"sin(a)+b", "(sin(a)+b)"},
    };
    for (const TCase& c : cases) {
        const TParseResult parsed = ParseTypedFormula(c.Formula, Symbols);
        ASSERT_TRUE(parsed.Root) << c.Formula;
        EXPECT_EQ(TreeText(*parsed.Root), c.Tree) << c.Formula;
    }
}

TEST(ParseTypedFormula, Errors)
{
    struct TCase {
        std::string Formula;
        TMessage Message;
        int32_t Pos;
        std::string Name; // the unknown name the message quotes
    };
    // Unknown names are quoted in the message, blanks included. Since names may contain blanks (d
    // t), a + b is read as the name "a ", which is unknown, at 1.
    const std::vector<TCase> cases = {
        {"", NoOperands, 0, ""},
        {"a+", NoOperands, 2, ""},
        {"a*/b", NoOperands, 2, ""},
        {"()", NoOperands, 1, ""},
        {"*a", NoOperands, 0, ""},
        {"(a+b", TooFewClosing, 4, ""},
        {"sin(a", TooFewClosing, 5, ""},
        {"a*b)+c", TooFewOpening, 6, ""},
        {"(a)b", MissingOperator, 4, ""},
        {"2a", MissingOperator, 2, ""},
        {"2e", MissingOperator, 2, ""},
        {"a(b)", MissingOperator, 2, ""},
        {"5.", FractionMissing, 2, ""},
        {"5,e", FractionMissing, 2, ""},
        {"2*q+a", UnknownName, 3, "q"},
        {"a+sinh(b)", UnknownName, 3, "sinh"},
        {"sin x", UnknownName, 1, "sin x"},
        {"a + b", UnknownName, 1, "a "},
    };
    for (const TLanguage language : AllLanguages) {
        TLanguageGuard guard(language);
        for (const TCase& c : cases) {
            SCOPED_TRACE("formula «" + c.Formula + "»");
            const TParseResult parsed = ParseTypedFormula(c.Formula, Symbols);
            ASSERT_TRUE(parsed.Error.has_value());
            EXPECT_EQ(parsed.Root, nullptr);
            // Cases without a name expect the bare message.
            const std::string quoted = c.Name.empty() ? "" : " «" + c.Name + "»";
            EXPECT_EQ(parsed.Error->Text, c.Message.Text() + quoted);
            EXPECT_EQ(parsed.Error->Pos, c.Pos);
        }
    }
}

TEST(ParseTypedFormula, AnyNameChecksOnlyTheForm)
{
    // AnyName accepts any name and checks only the form of the text, so an unclosed bracket is
    // still reported at the end of the text, 6.
    EXPECT_TRUE(ParseTypedFormula("q*r-s", {}, TNameCheck::AnyName).Root);
    const TParseResult unclosed = ParseTypedFormula("q*(r-s", {}, TNameCheck::AnyName);
    ASSERT_TRUE(unclosed.Error.has_value());
    EXPECT_EQ(unclosed.Error->Pos, 6);
    // A function name is still a function name.
    EXPECT_TRUE(ParseTypedFormula("sqrt(q)", {}, TNameCheck::AnyName).Root);
    // A name followed by a bracket must be a known function even under AnyName, so sinh( is
    // refused.
    EXPECT_TRUE(ParseTypedFormula("sinh(q)", {}, TNameCheck::AnyName).Error.has_value());
}

// Long flat chains nest nothing: they parse and evaluate at any length; only brackets count.
TEST(ParseTypedFormula, LongChainsAndTheNestingLimit)
{
    // Builds x1 op x2 op … with one symbol for each term, so every name in the chain is known.
    const auto chain = [](const std::string& op, int count) {
        TSymbols symbols;
        std::string text;
        for (int i = 1; i <= count; ++i) {
            symbols.push_back("x" + std::to_string(i));
            text += (i > 1 ? op : "") + symbols.back();
        }
        return std::make_pair(text, symbols);
    };
    const auto [product, factors] = chain("*", 5000);
    const TParseResult multiplied = ParseTypedFormula(product, factors);
    ASSERT_TRUE(multiplied.Root);
    EXPECT_DOUBLE_EQ(EvaluateTree(*multiplied.Root, TValues(5000, 1.0)), 1.0);
    const auto [sum, terms] = chain("+", 10000);
    const TParseResult added = ParseTypedFormula(sum, terms);
    ASSERT_TRUE(added.Root);
    // 10000 halves add up to 5000, evaluated without deep recursion.
    EXPECT_DOUBLE_EQ(EvaluateTree(*added.Root, TValues(10000, 0.5)), 5000.0);
    const auto [power, bases] = chain("^", 10000);
    // Although ^ groups to the right, a chain of 10000 powers still parses.
    ASSERT_TRUE(ParseTypedFormula(power, bases).Root);

    const auto nested = [](int depth) { return std::string(depth, '(') + "a" + std::string(depth, ')'); };
    // Exactly MaxFormulaDepth brackets are accepted. One more is refused at position
    // MaxFormulaDepth+1, as the first deep case of the splitting parser is.
    EXPECT_TRUE(ParseTypedFormula(nested(MaxFormulaDepth), Symbols).Root);
    const TParseResult deep = ParseTypedFormula(nested(MaxFormulaDepth + 1), Symbols);
    ASSERT_TRUE(deep.Error.has_value());
    EXPECT_EQ(deep.Error->Text, TooDeep.Text());
    EXPECT_EQ(deep.Error->Pos, MaxFormulaDepth + 1);
}

} // namespace

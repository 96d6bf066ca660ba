// The meaning of a formula under both grammars, the text that both read alike, and how stored and
// typed formulas are kept.
#include "engine/calculation.h"
#include "formula/evaluator.h"
#include "formula/float_errors.h"
#include "formula/formula_meaning.h"
#include "formula/formula_printer.h"
#include "formula/model_formula.h"
#include "formula/typed_parser.h"
#include "formula_test_support.h"

#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

const TSymbols Symbols = {"a", "b", "c", "x", "y", "z", "U", "R", "alpha", "t", "Cg", "Vk", "Va"};

TEST(SameMeaning, BothGrammarsOnOneText)
{
    struct TCase {
        std::string Formula;
        bool Same;
    };
    const std::vector<TCase> cases = {
        {"a+b+c", true},      {"x*y/z", true},        {"Cg*Vk/Va", true},  {"a*b+c", true},
        {"-a*b", true},       {"-(a+b)*c", true},     {"a+b-c", true},     {"-a-b+c*x", false},
        {"a-b+c", false},     {"a-b-c", false},       {"a/b*c", false},    {"a/b/c", false},
        {"a^2*b", false},     {"a*b^2", true},        {"2^3^2", true},     {"-a^2", true},
        {"sin(a-b+c)", false}, {"sqrt(a*b*c)-x", true}, {"a*(b-c-x)", false}, {"a/(b*c)", true},
    };
    for (const TCase& c : cases) {
        const TParseResult splitting = ParseFormula(c.Formula, Symbols);
        const TParseResult typed = ParseTypedFormula(c.Formula, Symbols);
        ASSERT_TRUE(splitting.Root && typed.Root) << c.Formula;
        EXPECT_EQ(SameMeaning(*splitting.Root, *typed.Root), c.Same) << c.Formula;
    }
}

TEST(ModelFormula, StoredFormulaShownWithTheBracketsItNeeds)
{
    struct TCase {
        std::string Stored;
        std::optional<std::string> Shown; // none: shown as stored
    };
    const std::vector<TCase> cases = {
        {"a-b+c", "a-(b+c)"},
        {"U^2/R*x", "U^(2/(R*x))"},
        {"a/b*c", "a/(b*c)"},
        {"a-b-c*x", "a-(b-c*x)"},
        {"-a-b+c", "-a-(b+c)"},
        {"a+b+c", std::nullopt},
        {"Cg*Vk/Va", std::nullopt},
        {"a*(b+c)-x", std::nullopt},
        {"a-", std::nullopt},   // the typed grammar does not read it: it stays
        {"a-q+b", std::nullopt}, // nor an unknown name
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RegroupedStoredFormula(c.Stored, Symbols), c.Shown) << c.Stored;
}

TEST(ModelFormula, TypedFormulaKeptAsBothGrammarsReadIt)
{
    struct TCase {
        std::string Typed;
        std::string Kept;
    };
    const std::vector<TCase> cases = {
        {"a-b+c", "(a-b)+c"},
        {"a+b+c", "a+b+c"},
        {"a/b*c", "(a/b)*c"},
        {"a^2*b", "(a^2)*b"},
        {"U^2/R*(1+alpha*(t-20))", "((U^2)/R)*(1+alpha*(t-20))"},
        {"x*2e5", "x*(2e+5)"},
        {"x*1e-3", "x*(1e-3)"},
        {"1e-3*x", "1e-3*x"},
        {"-2e5", "-(2e+5)"},
        {"a^-2", "a^(-2)"},
        {"a*-b", "a*(-b)"},
        {"-a^2+b", "-a^2+b"},
        {"a-b-c", "(a-b)-c"},
        {"a+b-c", "a+b-c"},
        {"a-(b-q)", "a-(b-q)"}, // unknown name: kept as typed until it can be read
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TypedFormulaToKeep(c.Typed, Symbols), c.Kept) << c.Typed;
}

// Random trees of every node kind and depth.
class TTreeMaker {
  public:
    explicit TTreeMaker(uint32_t seed) : Random(seed) {}

    std::unique_ptr<TNode> Make(int depth)
    {
        auto node = std::make_unique<TNode>();
        const int kind = depth <= 0 ? 0 : Pick(10);
        if (kind <= 1) {
            const bool number = Pick(3) == 0;
            node->Text = number ? Numbers[Pick(static_cast<int>(Numbers.size()))] : Names[Pick(static_cast<int>(Names.size()))];
            node->Symbol = number ? -1 : static_cast<int32_t>(std::find(Names.begin(), Names.end(), node->Text) - Names.begin());
            return node;
        }
        if (kind == 2) {
            node->Text = Pick(4) == 0 ? "++" : "--";
            node->Left = Make(depth - 1);
            return node;
        }
        if (kind == 3) {
            node->Text = Functions[Pick(static_cast<int>(Functions.size()))];
            node->Left = Make(depth - 1);
            return node;
        }
        node->Text = std::string(1, "+-*/^+-*/"[Pick(9)]);
        node->Left = Make(depth - 1);
        node->Right = Make(depth - 1);
        return node;
    }

    const TSymbols Names = {"a", "b", "c", "x", "y"};

  private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Random); }

    std::mt19937 Random;
    const std::vector<std::string> Numbers = {"2", "0.5", "1e-3", "3e+2"};
    const std::vector<std::string> Functions = {"sin", "cos", "atg", "sqrt", "exp"};
};

// The value of the model by the grammar's parse, or none where the evaluation fails.
std::optional<double> ModelValue(const std::string& text, TFormulaGrammar grammar, const TSymbols& symbols,
                                 const TValues& values)
{
    try {
        return EvaluateTree(*ParseModel(text, grammar, symbols), values);
    }
    catch (const EMathError&) {
        return std::nullopt;
    }
}

bool SameBits(const std::optional<double>& first, const std::optional<double>& second)
{
    if (!first || !second)
        return !first && !second;
    return std::bit_cast<uint64_t>(*first) == std::bit_cast<uint64_t>(*second);
}

// The printed text is this very tree to the one grammar, the same meaning to the other; the value of a
// stored formula, calculated as a file's formula is, is the same to the last bit.
TEST(PrintFormula, RandomTreesReadAlikeByBothGrammars)
{
    TTreeMaker maker(20261212);
    const TValues values = {1.25, 0.75, 3.5, 0.3, 2.0};
    for (int i = 0; i < 3000; ++i) {
        const std::unique_ptr<TNode> tree = maker.Make(1 + i % 6);
        for (const TFormulaGrammar exact : {TFormulaGrammar::Splitting, TFormulaGrammar::Conventional}) {
            const std::string text = PrintFormula(*tree, exact);
            SCOPED_TRACE(TreeText(*tree) + " printed as «" + text + "»");
            const TParseResult splitting = ParseFormula(text, maker.Names);
            const TParseResult typed = ParseTypedFormula(text, maker.Names);
            ASSERT_TRUE(splitting.Root && typed.Root);
            const TParseResult& same = exact == TFormulaGrammar::Splitting ? splitting : typed;
            const TParseResult& other = exact == TFormulaGrammar::Splitting ? typed : splitting;
            EXPECT_EQ(TreeText(*same.Root), TreeText(*tree));
            EXPECT_TRUE(SameMeaning(*other.Root, *tree));
        }
    }
}

// Texts as an old file might hold them, made of random pieces: wherever the splitting rules read one, its
// regrouped text gives the same bits as the stored one, and is not regrouped again.
TEST(PrintFormula, RandomStoredTextsKeepTheirBits)
{
    std::mt19937 random(7);
    const auto pick = [&random](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    const std::vector<std::string> operands = {"a", "b", "2", "0.5", "1e-3", "(a-b)", "sqrt(b)", "-a", "(-b)"};
    const std::vector<std::string> operators = {"+", "-", "*", "/", "^", "-", "*"};
    const TSymbols symbols = {"a", "b"};
    const TValues values = {1.75, 0.625};
    int regrouped = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text = pick(operands);
        for (int k = random() % 6; k > 0; --k)
            text += pick(operators) + pick(operands);
        const std::optional<std::string> shown = RegroupedStoredFormula(text, symbols);
        if (!shown)
            continue;
        ++regrouped;
        SCOPED_TRACE("«" + text + "» shown as «" + *shown + "»");
        EXPECT_TRUE(SameBits(ModelValue(text, TFormulaGrammar::Splitting, symbols, values),
                             ModelValue(*shown, TFormulaGrammar::Splitting, symbols, values)));
        EXPECT_FALSE(RegroupedStoredFormula(*shown, symbols).has_value());
    }
    EXPECT_GT(regrouped, 1000);
}

// Long chains, long texts, no call stack. Where the brackets both grammars need would nest deeper than
// the typed grammar allows, the text stays as it is.
TEST(PrintFormula, LongChains)
{
    TSymbols symbols;
    std::string alternating;
    std::string sum;
    for (int i = 1; i <= 10000; ++i) {
        symbols.push_back("x" + std::to_string(i));
        alternating += (i == 1 ? "" : (i % 2 == 0 ? "-" : "+")) + symbols.back();
        sum += (i == 1 ? "" : "+") + symbols.back();
    }
    EXPECT_TRUE(TypedFormulaToKeep(sum, symbols) == sum);
    EXPECT_FALSE(RegroupedStoredFormula(sum, symbols).has_value());
    EXPECT_TRUE(TypedFormulaToKeep(alternating, symbols) == alternating);
    EXPECT_FALSE(RegroupedStoredFormula(alternating, symbols).has_value());

    const std::string shorter = alternating.substr(0, alternating.find("+x1001"));
    const std::string kept = TypedFormulaToKeep(shorter, symbols);
    EXPECT_NE(kept, shorter);
    const TParseResult typed = ParseTypedFormula(shorter, symbols);
    const TParseResult splitting = ParseFormula(kept, symbols);
    ASSERT_TRUE(typed.Root && splitting.Root);
    EXPECT_TRUE(SameMeaning(*typed.Root, *splitting.Root));
}

} // namespace

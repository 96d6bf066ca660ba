// The splitting parser, its error positions and messages.
#include "formula/parser.h"
#include "formula/parser_limits.h"
#include "formula_test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Most cases parse against this list, so q, t, sinh and a bare Ж are unknown names, while sin, ln
// and the other function names are recognised only when a bracket follows them.
const TSymbols CommonSymbols = {"a", "b", "c", "d", "x", "y"};

// One formula that must parse: the symbols it is read against, and the expected tree written the
// way TreeText prints it.
struct TTreeCase {
    std::string Formula;
    TSymbols Symbols;
    std::string Tree;
};

// One formula that must be refused: the message expected in each language and the position the
// parser reports, counted in characters rather than bytes.
struct TErrorCase {
    std::string Formula;
    TSymbols Symbols;
    TMessage Message;
    int32_t Pos;
};

// A successful parse leaves Pos at 0 in every node; only an error carries a position. The walk
// recurses into both children.
void ExpectNoPositions(const TNode& node)
{
    EXPECT_EQ(node.Pos, 0) << node.Text;
    if (node.Left)
        ExpectNoPositions(*node.Left);
    if (node.Right)
        ExpectNoPositions(*node.Right);
}

void CheckTrees(const std::vector<TTreeCase>& cases)
{
    // Trees do not depend on the language, so one language is enough here; the guard restores the
    // previous one when the function returns.
    TLanguageGuard language(TLanguage::Ukrainian);
    for (const TTreeCase& c : cases) {
        SCOPED_TRACE("formula «" + c.Formula + "»");
        const TParseResult result = ParseFormula(c.Formula, c.Symbols);
        // Google Test evaluates the streamed text only when the assertion fails, so Error is
        // dereferenced only when it holds a value.
        ASSERT_FALSE(result.Error.has_value()) << result.Error->Text << " at " << result.Error->Pos;
        ASSERT_NE(result.Root, nullptr);
        EXPECT_EQ(TreeText(*result.Root), c.Tree);
        ExpectNoPositions(*result.Root);
    }
}

void CheckErrors(const std::vector<TErrorCase>& cases)
{
    for (const TLanguage language : AllLanguages) {
        TLanguageGuard guard(language);
        for (const TErrorCase& c : cases) {
            SCOPED_TRACE("formula «" + c.Formula + "» in " + LanguageSettingValue(language));
            const TParseResult result = ParseFormula(c.Formula, c.Symbols);
            // As above, TreeText runs only on failure, which is exactly when Root is not null.
            EXPECT_EQ(result.Root, nullptr) << TreeText(*result.Root);
            ASSERT_TRUE(result.Error.has_value());
            // Text() picks the string for the language the guard has just set, so each case is
            // checked three times, once per language.
            EXPECT_EQ(result.Error->Text, c.Message.Text());
            EXPECT_EQ(result.Error->Pos, c.Pos);
        }
    }
}

TEST(ParseFormula, EdgeCaseErrors)
{
    // Three blanks read as a name, so they give an unknown name rather than no operands. An
    // exponent needs a sign, so 2e5 stops at the 5 with a missing operator. A sign cannot follow
    // *, so a*-b finds no operands.
    CheckErrors({
        {"", CommonSymbols, NoOperands, 0},
        {"(a+b", CommonSymbols, TooFewClosing, 4},
        {"a*b)+c", CommonSymbols, TooFewOpening, 6},
        {"(a)b", CommonSymbols, MissingOperator, 4},
        {"x+", CommonSymbols, NoOperands, 2},
        {"2*", CommonSymbols, NoOperands, 2},
        {"-", CommonSymbols, NoOperands, 1},
        {"   ", CommonSymbols, UnknownName, 3},
        {"5.", CommonSymbols, FractionMissing, 2},
        {"5,", CommonSymbols, FractionMissing, 2},
        {"2e5", CommonSymbols, MissingOperator, 2},
        {"sin x", CommonSymbols, UnknownName, 5},
        {"+(a", CommonSymbols, TooFewClosing, 3},
        {"2a", CommonSymbols, MissingOperator, 2},
        {"2(a)", CommonSymbols, MissingOperator, 2},
        {"a*-b", CommonSymbols, NoOperands, 2},
        {"d + t", {"d", "t"}, UnknownName, 3},
    });
}

TEST(ParseFormula, MoreErrorPositions)
{
    // Unlike the typed grammar, a leading * is reported as an unknown name at 1. A second minus in
    // --a finds no operands.
    CheckErrors({
        {"(", CommonSymbols, TooFewClosing, 1},
        {"()", CommonSymbols, NoOperands, 1},
        {"a+()", CommonSymbols, NoOperands, 3},
        {"((a)", CommonSymbols, TooFewClosing, 4},
        {"(a))", CommonSymbols, MissingOperator, 4},
        {"(a)*b)", CommonSymbols, TooFewOpening, 6},
        {"(a)*(b", CommonSymbols, TooFewClosing, 6},
        {"-(a", CommonSymbols, TooFewClosing, 3},
        {"-a)", CommonSymbols, TooFewOpening, 3},
        {"--a", CommonSymbols, NoOperands, 1},
        {"a++", CommonSymbols, NoOperands, 3},
        {"*a", CommonSymbols, UnknownName, 1},
        {"q", CommonSymbols, UnknownName, 1},
        {"a)", CommonSymbols, UnknownName, 2},
        {"a+q*2", CommonSymbols, UnknownName, 4},
        {"a(b)", CommonSymbols, UnknownName, 2},
        {"sin(", CommonSymbols, TooFewClosing, 4},
        {"sin((x)", CommonSymbols, TooFewClosing, 7},
        {"sin(x))", CommonSymbols, TooFewOpening, 7},
        {"sin(x)+", CommonSymbols, NoOperands, 7},
        {"sin()", CommonSymbols, NoOperands, 4},
        {"sin(x)y", CommonSymbols, UnknownName, 6},
        {"5.e", CommonSymbols, FractionMissing, 2},
        {"2Е5", CommonSymbols, MissingOperator, 2}, // Cyrillic Е without a sign: not an exponent
        {"2e-x", CommonSymbols, MissingOperator, 4},
        {"2.5.1", CommonSymbols, MissingOperator, 4},
        {"a*b*", CommonSymbols, NoOperands, 4},
        {"a/(b+c", CommonSymbols, TooFewClosing, 6},
        {"a-b)", CommonSymbols, UnknownName, 4},
        // As the engine parses «a*(b»: "0+" before and "+0" after (P = 8, the engine reports Q = 6).
        {"0+a*(b+0", CommonSymbols, TooFewClosing, 8},
        {"0+   +0", CommonSymbols, UnknownName, 6},
    });
}

TEST(ParseFormula, EdgeCaseTrees)
{
    // Number leaves keep their text exactly as typed, including the decimal comma, a Cyrillic
    // exponent letter, and a sign with no digits after it (2.5e-). Symbols may contain blanks,
    // such as d t and " a ".
    CheckTrees({
        {"2,5", CommonSymbols, "2,5"},
        {"2.5", CommonSymbols, "2.5"},
        {"2.5e-3", CommonSymbols, "2.5e-3"},
        {"2,5E+3", CommonSymbols, "2,5E+3"},
        {"2Е-3", CommonSymbols, "2Е-3"}, // Cyrillic Е: a number here, refused only by evaluation
        {"2е+3*a", CommonSymbols, "(2е+3*a)"},
        {"2.5e-", CommonSymbols, "2.5e-"},
        {"2e-+a", CommonSymbols, "(2e-+a)"},
        {"5.e+3", CommonSymbols, "5.e+3"},
        {"sin(x)", CommonSymbols, "sin(x)"},
        {"sin(x)*2+y", CommonSymbols, "((sin(x)*2)+y)"},
        {"ab+a", {"a", "ab"}, "(ab+a)"},
        {"+a", CommonSymbols, "++(a)"},
        {"sinx", {"sinx"}, "sinx"},
        {"sinx*2", {"sinx"}, "(sinx*2)"},
        {"d t*2", {"d t"}, "(d t*2)"},
        {" a ", {" a "}, " a "},
    });
}

TEST(ParseFormula, Grouping)
{
    // The splitting grammar groups to the right: a-b+c means a-(b+c). A leading minus takes the
    // whole following product (-a*b gives --((a*b))) but stops at the next additive operator
    // (-a-b). Brackets of any shape may be mixed, as in (x] and {a+b], and they leave no trace in
    // the tree.
    CheckTrees({
        {"a-b-c", CommonSymbols, "(a-(b-c))"},
        {"a-b+c", CommonSymbols, "(a-(b+c))"},
        {"(a-b)+c", CommonSymbols, "((a-b)+c)"},
        {"a/b*c", CommonSymbols, "(a/(b*c))"},
        {"a/b/c", CommonSymbols, "(a/(b/c))"},
        {"a^2*b", CommonSymbols, "(a^(2*b))"},
        {"a*b+c", CommonSymbols, "((a*b)+c)"},
        {"a+b*c", CommonSymbols, "(a+(b*c))"},
        {"(a+b)*c+d", CommonSymbols, "(((a+b)*c)+d)"},
        {"x*c+d", CommonSymbols, "((x*c)+d)"},
        {"(a+b)-c-d", CommonSymbols, "((a+b)-(c-d))"},
        {"-a*b", CommonSymbols, "--((a*b))"},
        {"-a-b", CommonSymbols, "(--(a)-b)"},
        {"-a-b-c", CommonSymbols, "(--(a)-(b-c))"},
        {"-(a-b)", CommonSymbols, "--((a-b))"},
        {"a*(-b)", CommonSymbols, "(a*--(b))"},
        {"a*b*c", CommonSymbols, "(a*(b*c))"},
        {"2*a+3*b-c", CommonSymbols, "((2*a)+((3*b)-c))"},
        {"sqrt(a+b)/2", CommonSymbols, "(sqrt((a+b))/2)"},
        {"ln(a)-ln(b)-c", CommonSymbols, "(ln(a)-(ln(b)-c))"},
        {"sin(a)^2+cos(a)^2", CommonSymbols, "((sin(a)^2)+(cos(a)^2))"},
        {"exp(-a*b)", CommonSymbols, "exp(--((a*b)))"},
        {"(a)", CommonSymbols, "a"},
        {"((a))", CommonSymbols, "a"},
        {"(a)*(b)", CommonSymbols, "(a*b)"},
        {"(x]", CommonSymbols, "x"},
        {"{a+b]*c", CommonSymbols, "((a+b)*c)"},
        {"[a]^(2)", CommonSymbols, "(a^2)"},
        {"0+a-b+c+0", CommonSymbols, "(0+(a-(b+(c+0))))"},
        {"0+a*b+0", CommonSymbols, "(0+((a*b)+0))"},
        {"0+x++0", CommonSymbols, "(0+(x+++(0)))"},
    });
}

TEST(ParseFormula, ExponentSignIsAnAdditiveOperator)
{
    // The additive scan after a multiplicative operator does not know numbers: the sign of an
    // exponent ends the product there. A number with a signed exponent therefore works at the start
    // of a product or in brackets, but not as a right factor (this is the language as it is defined).
    CheckTrees({
        {"2.5e-3*a", CommonSymbols, "(2.5e-3*a)"},
        {"a*(2.5e-3)", CommonSymbols, "(a*2.5e-3)"},
        {"a+2.5e-3", CommonSymbols, "(a+2.5e-3)"},
        {"1e+3*(1e+3)*2", CommonSymbols, "(1e+3*(1e+3*2))"},
    });
    // The factor is cut at the sign to 2.5e, and the error points just past that e: 6 characters
    // into a*2.5e-3, 7 into 1e+3*1e+3, 9 into (1e+3)*1e+3.
    CheckErrors({
        {"a*2.5e-3", CommonSymbols, MissingOperator, 6},
        {"1e+3*1e+3", CommonSymbols, MissingOperator, 7},
        {"(1e+3)*1e+3", CommonSymbols, MissingOperator, 9},
    });
}

TEST(ParseFormula, NamesAndFunctions)
{
    CheckTrees({
        // A name matches its shortest known prefix followed by the right character.
        {"sin(x)", {"sin", "x"}, "sin(x)"}, // the function is tried first
        {"sin+1", {"sin"}, "(sin+1)"},
        {"sin", {"sin"}, "sin"},
        {"x1*x12", {"x1", "x12"}, "(x1*x12)"},
        {"a b+a", {"a", "a b"}, "(a b+a)"},
        {"actg(a)+atg(b)", CommonSymbols, "(actg(a)+atg(b))"},
        {"log(sqrt(a))", CommonSymbols, "log(sqrt(a))"},
        {"exp(a)*ln(b)", CommonSymbols, "(exp(a)*ln(b))"},
        {"acos(a)/asin(b)", CommonSymbols, "(acos(a)/asin(b))"},
        {"tg(a)-ctg(b)", CommonSymbols, "(tg(a)-ctg(b))"},
        {"cos[a}", CommonSymbols, "cos(a)"},
        {"2", {"2"}, "2"},
    });
    // The list is compared in full and in this order, so adding or reordering a function breaks
    // this test.
    EXPECT_EQ(FunctionNames, (std::vector<std::string>{"cos", "sin", "tg", "ln", "exp", "log", "acos", "asin", "atg",
                                                       "sqrt", "ctg", "actg"}));
}

TEST(ParseFormula, CyrillicNamesCountCharacters)
{
    // These names take two or more bytes in UTF-8 but count as single characters: Ц*Жи+q is 9
    // bytes, yet the errors below are placed by its 6 characters.
    const TSymbols symbols = {"Ц", "Жи", "ΔT", "R₁"};
    CheckTrees({
        {"Ц*Жи+ΔT", symbols, "((Ц*Жи)+ΔT)"},
        {"R₁/Ц", symbols, "(R₁/Ц)"},
        {"sin(Ц)^2", symbols, "(sin(Ц)^2)"},
    });
    CheckErrors({
        {"Ц*Жи+q", symbols, UnknownName, 6},
        {"Ц+Жи)", symbols, UnknownName, 5},
        {"(Ц+Жи", symbols, TooFewClosing, 5},
        {"Ц*Жи+", symbols, NoOperands, 5},
        {"ΔT*2,", symbols, FractionMissing, 5},
        {"Ж+Ц", symbols, UnknownName, 2},
        {"Ц*Ц*(ЖиЖи", symbols, TooFewClosing, 9},
    });
}

TEST(ParseFormula, MessagesFollowTheLanguageAtTheMomentOfTheError)
{
    {
        // Each block sets the language only for itself; its guard restores the previous language
        // when the block closes.
        TLanguageGuard language(TLanguage::Ukrainian);
        EXPECT_EQ(ParseFormula("(a", CommonSymbols).Error->Text, "Недостатньо закривних дужок");
    }
    {
        TLanguageGuard language(TLanguage::Russian);
        EXPECT_EQ(ParseFormula("(a", CommonSymbols).Error->Text, "Недостаточно закрывающих скобок");
    }
    {
        TLanguageGuard language(TLanguage::English);
        EXPECT_EQ(ParseFormula("(a", CommonSymbols).Error->Text, "Too few closing brackets");
    }
}

TEST(ParseFormula, MalformedUtf8IsOneCharacterPerBadByte)
{
    // Each invalid byte counts as one character. So a+ followed by a truncated two-byte sequence
    // ends at 4, and an overlong pair followed by + reaches 3.
    CheckErrors({
        {"a+\xFF", CommonSymbols, UnknownName, 3},
        {"\xC3", CommonSymbols, UnknownName, 1},
        {"a+\xE2\x82", CommonSymbols, UnknownName, 4},       // truncated sequence: two bad bytes
        {"\xC0\x80+a", CommonSymbols, UnknownName, 3},       // overlong form: two bad bytes
        {"\xED\xA0\x80*a", CommonSymbols, UnknownName, 4},   // surrogate: three bad bytes
        {"Ц\x80*(a", CommonSymbols, UnknownName, 3},         // stray continuation byte
        {"\xF4\x90\x80\x80", CommonSymbols, UnknownName, 4}, // above U+10FFFF
    });
    // The node texts keep the original bytes, so a name with a bad byte still matches itself.
    CheckTrees({
        {"\xFF*2", {"\xFF"}, "(\xFF*2)"},
        {"x\xC3+1", {"x\xC3"}, "(x\xC3+1)"},
    });
}

// Returns an empty string when count is zero or negative.
std::string Repeat(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(ParseFormula, DeepNestingIsRefusedWithoutCrash)
{
    struct TDeepCase {
        std::string Formula;
        int32_t Pos;
    };
    // Every text nests far beyond the limit, with 3000 or 10000 repetitions. The reported position
    // therefore depends only on MaxFormulaDepth and on how many characters each nesting level
    // takes up.
    const std::vector<TDeepCase> cases = {
        // Level d of the bracket recursion parses the piece that starts at character d.
        {Repeat("(", 10000) + "a" + Repeat(")", 10000), MaxFormulaDepth + 1},
        // A binary node parses its left operand one level deeper.
        {Repeat("-a^(", 3000) + "a" + Repeat(")", 3000), 2 * MaxFormulaDepth - 2},
        // Terms of a sum do not nest, the brackets around them do.
        {Repeat("a+(", 3000) + "a" + Repeat(")", 3000), 3 * MaxFormulaDepth - 2},
        // Level d of the calls parses the argument that starts at character 4(d-1)+1.
        {Repeat("sin(", 3000) + "x" + Repeat(")", 3000), 4 * MaxFormulaDepth + 1},
        {Repeat("+", 10000) + "a", MaxFormulaDepth + 1},
    };
    for (const TLanguage language : AllLanguages) {
        TLanguageGuard guard(language);
        for (const TDeepCase& c : cases) {
            SCOPED_TRACE(c.Formula.substr(0, 20) + "…");
            const TParseResult result = ParseFormula(c.Formula, CommonSymbols);
            // The parse stops before the call stack overflows and returns no tree, in every
            // language.
            EXPECT_EQ(result.Root, nullptr);
            ASSERT_TRUE(result.Error.has_value());
            EXPECT_EQ(result.Error->Text, TooDeep.Text());
            EXPECT_EQ(result.Error->Pos, c.Pos);
        }
    }
}

TEST(ParseFormula, NestingBelowTheBoundIsAccepted)
{
    // 1500 bracket pairs stay within the limit, and all of them vanish, leaving the single leaf a.
    const TParseResult brackets = ParseFormula(Repeat("(", 1500) + "a" + Repeat(")", 1500), CommonSymbols);
    ASSERT_NE(brackets.Root, nullptr);
    EXPECT_EQ(TreeText(*brackets.Root), "a");

    // 901 terms parse, because terms of a sum follow one another rather than nest.
    const TParseResult sum = ParseFormula(Repeat("a+", 900) + "a", CommonSymbols);
    ASSERT_NE(sum.Root, nullptr);
    // Factors follow one another as terms do: a long product read back from a file parses.
    for (const char* op : {"*", "/", "^"})
        EXPECT_NE(ParseFormula(Repeat(std::string("a") + op, 5000) + "a", CommonSymbols).Root, nullptr) << op;

    // An unbalanced long text ends its first walk at once.
    const TParseResult open = ParseFormula(Repeat("(", 1000000), CommonSymbols);
    ASSERT_TRUE(open.Error.has_value());
    // The error sits at the very end of the text, 1000000 characters, without 1000000 levels of
    // recursion.
    EXPECT_EQ(open.Error->Pos, 1000000);
}

TEST(ParseFormula, LongSumIsNotDeep)
{
    for (const std::string& term : {std::string("a"), std::string("-a*b"), std::string("sin(x)/2")}) {
        SCOPED_TRACE(term);
        // 100000 copies of the term joined by +, then a final a: 100001 terms in all.
        const TParseResult sum = ParseFormula(Repeat(term + "+", 100000) + "a", CommonSymbols);
        ASSERT_FALSE(sum.Error.has_value()) << sum.Error->Text;
        int32_t terms = 1;
        // Sums nest to the right, so the loop follows Right through the 100000 + nodes. It starts
        // at 1 for the final a, whose Text is not + and so ends the walk.
        for (const TNode* node = sum.Root.get(); node->Text == "+"; node = node->Right.get())
            ++terms;
        EXPECT_EQ(terms, 100001);
    } // the trees, 100001 levels deep, are released without recursion
}

// Leaves of a tree in text order as "text:symbol".
void CollectLeafSymbols(const TNode& node, std::string& out)
{
    // Only childless nodes are written. Left is visited before Right, so leaves come out in the
    // order of the text.
    if (!node.Left && !node.Right)
        out += (out.empty() ? "" : " ") + node.Text + ":" + std::to_string(node.Symbol);
    if (node.Left)
        CollectLeafSymbols(*node.Left, out);
    if (node.Right)
        CollectLeafSymbols(*node.Right, out);
}

TEST(ParseFormula, LeavesReferToTheFirstEqualSymbol)
{
    // b appears twice in the list and 2 is a symbol too. So the leaf 2 refers to index 3, while
    // the number 3, which is not in the list, gets -1.
    const TParseResult parsed = ParseFormula("b*2+a-sin(b)+3", {"a", "b", "b", "2"});
    ASSERT_NE(parsed.Root, nullptr);
    std::string leaves;
    CollectLeafSymbols(*parsed.Root, leaves);
    // Both b leaves take index 1, the first equal entry, never the duplicate at 2.
    EXPECT_EQ(leaves, "b:1 2:3 a:0 b:1 3:-1");
    // Inner nodes such as the root + carry no symbol.
    EXPECT_EQ(parsed.Root->Symbol, -1);
}

TEST(ParseFormula, NeverThrowsOnRandomTexts)
{
    // The pieces include brackets of every shape, a function name with and without its bracket,
    // both decimal marks, Latin and Cyrillic exponent letters, and invalid bytes.
    const std::vector<std::string> alphabet = {"a", "b", "x", "ab", "sin", "sin(", "actg(", "(",    ")", "[",
                                               "}", "+", "-", "*",  "/",   "^",    "1",     "2",    ".", ",",
                                               "e", "E", "Е", "е",  " ",   "Ц",    "\xFF",  "\xC3", "0", "9"};
    std::mt19937 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int length = static_cast<int>(random() % 16);
        for (int j = 0; j < length; ++j)
            text += alphabet[random() % alphabet.size()];
        TParseResult result;
        ASSERT_NO_THROW(result = ParseFormula(text, {"a", "b", "x", "ab", "Ц"})) << text;
        // Exactly one of tree or error is set, never both and never neither.
        ASSERT_EQ(result.Root == nullptr, result.Error.has_value()) << text;
        if (result.Error) {
            EXPECT_GE(result.Error->Pos, 0) << text;
            // The position is counted in characters, which never outnumber the bytes, so the byte
            // length is an upper bound that always holds.
            EXPECT_LE(result.Error->Pos, static_cast<int32_t>(text.size())) << text;
            EXPECT_FALSE(result.Error->Text.empty()) << text;
        }
    }
}

} // namespace

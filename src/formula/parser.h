#pragma once
// The model formula language: parsing a formula over the names of an evaluation's inputs into a
// binary expression tree by the splitting rules with which evaluation files hold their formulas (a
// typed formula is read by ParseTypedFormula, typed_parser.h). The text is UTF-8; positions count
// characters (code points).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TNode {
    std::string Text; // operator, function name, "++", "--", number text or variable name
    int32_t Pos = 0;
    // In a leaf: the index in the symbol list of the first name equal to Text (a number text can be
    // a name too), resolved once by the parser; -1 for a number that is no name, and in other nodes.
    int32_t Symbol = -1;
    std::unique_ptr<TNode> Left;
    std::unique_ptr<TNode> Right;

    TNode() = default;
    TNode(const TNode&) = delete;
    TNode& operator=(const TNode&) = delete;
    // Releases the subtrees without recursion: a long sum makes a tree as deep as it has terms.
    ~TNode();
};

using TSymbols = std::vector<std::string>;
using TValues = std::vector<double>;

// The first error of a parse: the message (in the language of the moment) and its 1-based
// position in the text given to ParseFormula (0 for an empty text).
struct TFormulaError {
    std::string Text;
    int32_t Pos = 0;
};

struct TParseResult {
    std::unique_ptr<TNode> Root; // null on failure
    std::optional<TFormulaError> Error;
};

// Built-in functions, in the order they are tried.
extern const std::vector<std::string> FunctionNames;

// The built-in functions, in the order of FunctionNames.
enum class TFunction : uint8_t { Cos, Sin, Tg, Ln, Exp, Log, Acos, Asin, Atg, Sqrt, Ctg, Actg };

// The built-in function of that name; none for any other text.
std::optional<TFunction> FunctionOfName(const std::string& name);

// Never throws for any text; a failure is returned in Error.
TParseResult ParseFormula(const std::string& text, const TSymbols& symbols);

/*
 * Parses a typed formula in one left-to-right pass over its decoded characters. Operands go on the
 * Operands stack as finished subtrees. Operators, signs, open brackets and function calls wait on
 * the Pending stack until a weaker or equal operator, a closing bracket or the end of the text
 * applies them. Parse switches between expecting an operand and expecting an operator. Run turns
 * the first failure into a message and position, or hands over the one remaining operand as the
 * root. ParseTypedFormula turns any exception into an error result.
 */
#include "formula/typed_parser.h"

#include "formula/formula_text.h"
#include "formula/parser_limits.h"

#include <exception>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

using TNodePtr = std::unique_ptr<TNode>;

// Binding strength: a sign before an operand binds more tightly than "*" and "/", less than "^".
constexpr int SumLevel = 1;
constexpr int ProductLevel = 2;
constexpr int SignLevel = 3;
constexpr int PowerLevel = 4;

// An entry on the Pending stack. A Bracket or Call entry marks an open group, and a closing
// bracket stops applying operations at that mark.
struct TPending {
    enum TKind { Binary, Sign, Bracket, Call };
    TKind Kind;
    std::string Text; // Binary: the operator; Sign: "++" or "--"; Call: the function name
    int Level = 0;    // Binary and Sign
};

// The first failure found. Position counts characters from 1. For UnknownName, Run appends the
// name to the message.
struct TFailure {
    TFormulaErrorKind Kind;
    size_t Position;
    std::string Name; // UnknownName: the name
};

class TTypedParser {
  public:
    TTypedParser(const std::string& text, const TSymbols& symbols, TNameCheck names)
        : Text(text), Decoded(DecodeUtf8(text)), Names(names)
    {
        // The first of equal names wins, as with ParseFormula.
        SymbolIndex.reserve(symbols.size());
        // try_emplace keeps an existing key, so for symbols {"x", "y", "x"} the name x maps to 0.
        // The keys are views of the strings in symbols.
        for (size_t i = 0; i < symbols.size(); ++i)
            SymbolIndex.try_emplace(symbols[i], static_cast<int32_t>(i));
    }

    TParseResult Run()
    {
        TParseResult result;
        if (const auto failure = Parse()) {
            std::string message = FormulaErrorMessage(failure->Kind);
            if (failure->Kind == TFormulaErrorKind::UnknownName)
                message += " «" + failure->Name + "»";
            result.Error = TFormulaError{std::move(message), ClampPosition(failure->Position)};
            return result;
        }
        // A successful parse leaves one operand: each binary operation replaced two operands with
        // one, and every Pending entry was applied or popped.
        result.Root = std::move(Operands.back());
        return result;
    }

  private:
    std::optional<TFailure> Parse()
    {
        const size_t length = Decoded.Chars.size();
        // Before an operand, + and - are signs and a bracket opens a group. After an operand, +
        // and - are binary operators and a bracket must close.
        bool expectOperand = true;
        size_t last = 0; // position of the last character read: the one that demands an operand
        size_t depth = 0;
        size_t i = 0;
        while (i < length) {
            const char32_t c = Decoded.Chars[i];
            const size_t position = i + 1;
            if (expectOperand) {
                // A sign waits at SignLevel. In «-a^2» the following ^ does not apply it, giving
                // -(a^2). In «-a*b» the * applies it first, giving (-a)*b.
                if (IsAdditive(c)) {
                    Pending.push_back({TPending::Sign, c == U'+' ? "++" : "--", SignLevel});
                }
                else if (IsOpening(c)) {
                    if (++depth > MaxFormulaDepth)
                        return TFailure{TFormulaErrorKind::TooDeep, position, {}};
                    Pending.push_back({TPending::Bracket, {}, 0});
                }
                else if (IsMultiplicative(c) || IsClosing(c)) {
                    return TFailure{TFormulaErrorKind::NoOperands, last, {}};
                }
                else if (IsDigit(c)) {
                    const size_t end = NumberEnd(i);
                    const char32_t final = Decoded.Chars[end - 1];
                    // A number ending in its separator, as «1.», is unfinished and is reported at
                    // its last character.
                    if (IsSeparator(final) || IsExponentLetter(final))
                        return TFailure{TFormulaErrorKind::FractionMissing, end, {}};
                    PushLeaf(i, end);
                    expectOperand = false;
                    last = end;
                    i = end;
                    continue;
                }
                else {
                    // Anything else starts a name, which runs up to the next operator or bracket.
                    // So «sin2x» is one name.
                    size_t end = i;
                    while (end < length && !IsOperator(Decoded.Chars[end]) && !IsOpening(Decoded.Chars[end]) &&
                           !IsClosing(Decoded.Chars[end]))
                        ++end;
                    const std::string name = Bytes(i, end);
                    // A name right before a bracket is a call. If the name is a known variable
                    // rather than a function, an operator is missing and the bracket's position is
                    // reported. Any other name is unknown and is reported at its first character.
                    if (end < length && IsOpening(Decoded.Chars[end])) {
                        const std::optional<TFunction> function = FunctionOfName(name);
                        if (!function) {
                            if (IsKnown(name))
                                return TFailure{TFormulaErrorKind::MissingOperator, end + 1, {}};
                            return TFailure{TFormulaErrorKind::UnknownName, position, name};
                        }
                        if (++depth > MaxFormulaDepth)
                            return TFailure{TFormulaErrorKind::TooDeep, end + 1, {}};
                        // The call stays open like a bracket. Its closing bracket wraps the
                        // argument in a node named after the function.
                        Pending.push_back({TPending::Call, name, 0});
                        last = end + 1;
                        i = end + 1;
                        continue;
                    }
                    if (!IsKnown(name))
                        return TFailure{TFormulaErrorKind::UnknownName, position, name};
                    PushLeaf(i, end);
                    expectOperand = false;
                    last = end;
                    i = end;
                    continue;
                }
            }
            else if (IsOperator(c)) {
                // A waiting operation that binds more tightly, or equally for the left-grouped + -
                // * /, is applied first. In «a-b+c» the - is applied when + arrives, giving
                // (a-b)+c.
                const int level = c == U'^' ? PowerLevel : (IsAdditive(c) ? SumLevel : ProductLevel);
                // "^" groups from the right: an earlier "^" waits for the exponent that follows.
                while (!Pending.empty() && IsOperation(Pending.back()) &&
                       (Pending.back().Level > level || (Pending.back().Level == level && level != PowerLevel)))
                    ApplyPending();
                Pending.push_back({TPending::Binary, std::string(1, static_cast<char>(c)), level});
                expectOperand = true;
            }
            else if (IsClosing(c)) {
                // Applies every waiting operation back to the nearest Bracket or Call mark. With
                // no mark left, there are too many closing brackets, reported at the text's end.
                while (!Pending.empty() && IsOperation(Pending.back()))
                    ApplyPending();
                if (Pending.empty())
                    return TFailure{TFormulaErrorKind::TooFewOpening, length, {}};
                // A call's argument becomes the Left of a node named after the function. A plain
                // bracket group leaves its operand unchanged, so brackets add no node to the tree.
                if (Pending.back().Kind == TPending::Call) {
                    auto call = std::make_unique<TNode>();
                    call->Text = std::move(Pending.back().Text);
                    call->Left = std::move(Operands.back());
                    Operands.back() = std::move(call);
                }
                Pending.pop_back();
                --depth;
            }
            else {
                // After an operand, a digit, a name or an opening bracket means an operator is
                // missing, as in «2x» or «(a)(b)».
                return TFailure{TFormulaErrorKind::MissingOperator, position, {}};
            }
            last = position;
            ++i;
        }
        // Unclosed brackets are checked before a trailing operator, so «(a+» reports
        // TooFewClosing.
        if (depth > 0)
            return TFailure{TFormulaErrorKind::TooFewClosing, length, {}};
        if (expectOperand)
            return TFailure{TFormulaErrorKind::NoOperands, last, {}};
        // No Bracket or Call entry can remain here, since depth is 0. The remaining operations are
        // applied from the top of the stack down.
        while (!Pending.empty())
            ApplyPending();
        return std::nullopt;
    }

    static bool IsOperation(const TPending& pending)
    {
        return pending.Kind == TPending::Binary || pending.Kind == TPending::Sign;
    }

    // The number that starts at index i: digits, a separator and digits, an exponent letter with a sign
    // or a digit after it and then digits. Returns the index after it.
    size_t NumberEnd(size_t i) const
    {
        const auto& chars = Decoded.Chars;
        const size_t length = chars.size();
        while (i < length && IsDigit(chars[i]))
            ++i;
        if (i < length && IsSeparator(chars[i])) {
            ++i;
            while (i < length && IsDigit(chars[i]))
                ++i;
        }
        // An exponent letter belongs to the number only if a sign or digit follows it. In «2e» the
        // number ends before e, while «2e-3» takes e and - before the digits.
        if (i + 1 < length && IsExponentLetter(chars[i]) && (IsAdditive(chars[i + 1]) || IsDigit(chars[i + 1]))) {
            i += IsAdditive(chars[i + 1]) ? 2 : 1;
            while (i < length && IsDigit(chars[i]))
                ++i;
        }
        return i;
    }

    // A binary operator takes the top operand as Right and the one below as Left. A sign takes
    // only the top operand. The new node replaces the Left operand's slot, so Operands shrinks by
    // one for a binary operator and keeps its size for a sign.
    void ApplyPending()
    {
        TPending pending = std::move(Pending.back());
        Pending.pop_back();
        auto node = std::make_unique<TNode>();
        node->Text = std::move(pending.Text);
        if (pending.Kind == TPending::Binary) {
            node->Right = std::move(Operands.back());
            Operands.pop_back();
        }
        node->Left = std::move(Operands.back());
        Operands.back() = std::move(node);
    }

    void PushLeaf(size_t begin, size_t end)
    {
        auto leaf = std::make_unique<TNode>();
        leaf->Text = Bytes(begin, end);
        const auto found = SymbolIndex.find(leaf->Text);
        // Symbol is the index of the first equal symbol, or -1 for a number that is no symbol or a
        // name accepted under AnyName.
        leaf->Symbol = found != SymbolIndex.end() ? found->second : -1;
        Operands.push_back(std::move(leaf));
    }

    // Under AnyName every name passes. So «f(x)», with f no function, is reported as a missing
    // operator, not as an unknown name.
    bool IsKnown(const std::string& name) const { return Names == TNameCheck::AnyName || SymbolIndex.contains(name); }

    std::string Bytes(size_t begin, size_t end) const
    {
        // Maps character indices to a byte range of the UTF-8 text. end may equal the character
        // count, so Offsets needs an entry one past the last character.
        return Text.substr(Decoded.Offsets[begin], Decoded.Offsets[end] - Decoded.Offsets[begin]);
    }

    const std::string& Text;
    TDecodedText Decoded;
    TNameCheck Names;
    std::unordered_map<std::string_view, int32_t> SymbolIndex;
    std::vector<TNodePtr> Operands;
    std::vector<TPending> Pending;
};

} // namespace

TParseResult ParseTypedFormula(const std::string& text, const TSymbols& symbols, TNameCheck names)
{
    try {
        return TTypedParser(text, symbols, names).Run();
    }
    catch (const std::exception&) {
        // Only memory exhaustion by a text far beyond any model formula can get here.
        TParseResult result;
        // The position is 1 for a nonempty text and 0 for an empty one, as TFormulaError gives for
        // an empty text.
        result.Error = TFormulaError{FormulaErrorMessage(TFormulaErrorKind::TooDeep), text.empty() ? 0 : 1};
        return result;
    }
}

/*
 * Turns formula text into a TFormulaExpr tree for the typesetter in two passes. Tokenize cuts the
 * text with the same FormulaTokenEnd that FormulaFaultLength uses, then pairs brackets on a stack
 * and turns any unpaired one into Plain. TParser descends over half-open token ranges, from Sum to
 * Product to Signed to Operand, each level splitting at its own operators and jumping over bracket
 * groups by their stored partner index. A depth counter shared by all levels stops the descent at
 * 200 nested calls and keeps the rest of the range as text.
 */
#include "ui/formula/formula_tree.h"

#include "formula/parser.h"
#include "qt/text_convert.h"

#include <algorithm>
#include <functional>

namespace {

enum class TTokenKind { Number, Name, Function, Open, Close, Operator, Plain };

struct TToken {
    TTokenKind Kind;
    QString Text;
    // Set only on tokens still of kind Open after pairing; the parser jumps to it from any Open
    // token, which is why unpaired openings are turned into Plain.
    int Match = -1; // an opening bracket: the index of its closing one
};

bool IsAdditive(QChar c)
{
    return c == u'+' || c == u'-';
}
bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool IsSeparator(QChar c)
{
    return c == u',' || c == u'.';
}
// Latin and Cyrillic E, as the calculation reads them.
bool IsExponentLetter(QChar c)
{
    return c == u'E' || c == u'e' || c == QChar(0x0415) || c == QChar(0x0435);
}

bool IsFunctionName(const QString& name)
{
    const std::string text = ToStd(name);
    return std::find(FunctionNames.begin(), FunctionNames.end(), text) != FunctionNames.end();
}

// The number as a typed formula has it: digits, a separator and digits, an exponent with or without a sign.
int NumberEnd(const QString& s, int i)
{
    // Worked case: "1e-5" stops the digits at 1, sees e followed by "-" and skips two, reads the 5
    // and returns 4; "2e" returns 1.
    const int length = static_cast<int>(s.size());
    while (i < length && IsDigit(s[i]))
        ++i;
    if (i < length && IsSeparator(s[i])) {
        ++i;
        while (i < length && IsDigit(s[i]))
            ++i;
    }
    // The exponent letter is taken only with a sign or digit after it, so a trailing e, or an e
    // before a name, stays outside the number.
    if (i + 1 < length && IsExponentLetter(s[i]) && (IsAdditive(s[i + 1]) || IsDigit(s[i + 1]))) {
        i += IsAdditive(s[i + 1]) ? 2 : 1;
        while (i < length && IsDigit(s[i]))
            ++i;
    }
    return i;
}

} // namespace

bool IsFormulaOperator(QChar c)
{
    return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^';
}
bool IsOpeningBracket(QChar c)
{
    return c == u'(' || c == u'[' || c == u'{';
}
bool IsClosingBracket(QChar c)
{
    return c == u')' || c == u']' || c == u'}';
}

int FormulaTokenEnd(const QString& s, int i)
{
    const QChar c = s[i];
    if (IsFormulaOperator(c) || IsOpeningBracket(c) || IsClosingBracket(c))
        return i + 1;
    if (IsDigit(c))
        return NumberEnd(s, i);
    // Anything up to the next operator or bracket is one name; blanks are name characters.
    const int length = static_cast<int>(s.size());
    int end = i;
    // Digits are tested only at the start of a token, so "x2" or "rate 1" stays one name.
    while (end < length && !IsFormulaOperator(s[end]) && !IsOpeningBracket(s[end]) && !IsClosingBracket(s[end]))
        ++end;
    return end;
}

int FormulaFaultLength(const QString& text, int position)
{
    // Converts the 1-based position to an index; a position outside the text selects one
    // character.
    const int i = position - 1;
    if (i < 0 || i >= static_cast<int>(text.size()))
        return 1;
    int end = FormulaTokenEnd(text, i);
    // At least one character stays: in "a + bb*2" position 5 gives i = 4, end 6 and length 2; in
    // "x + y" position 1 gives "x " trimmed to length 1.
    while (end > i + 1 && text[end - 1].isSpace())
        --end;
    return end - i;
}

namespace {

std::vector<TToken> Tokenize(const QString& s)
{
    std::vector<TToken> tokens;
    const int length = static_cast<int>(s.size());
    int i = 0;
    while (i < length) {
        const QChar c = s[i];
        const int end = FormulaTokenEnd(s, i);
        if (IsFormulaOperator(c) || IsOpeningBracket(c) || IsClosingBracket(c)) {
            const TTokenKind kind = IsFormulaOperator(c) ? TTokenKind::Operator
                                                         : (IsOpeningBracket(c) ? TTokenKind::Open : TTokenKind::Close);
            tokens.push_back({kind, QString(c)});
        }
        else if (IsDigit(c)) {
            tokens.push_back({TTokenKind::Number, s.mid(i, end - i)});
        }
        else {
            const QString raw = s.mid(i, end - i);
            // Trimming drops runs of blanks between operators entirely and leaves names without
            // edge blanks.
            const QString name = raw.trimmed();
            if (!name.isEmpty()) {
                // A name becomes a call only when an opening bracket follows at once and the
                // untrimmed text is a known function; otherwise it stays a Name.
                const bool call = end < length && IsOpeningBracket(s[end]) && IsFunctionName(raw);
                tokens.push_back({call ? TTokenKind::Function : TTokenKind::Name, name});
            }
        }
        i = end;
    }
    // Pair the brackets; one without a partner is shown as it stands.
    std::vector<int> open;
    // Bracket shapes are not compared, so "(a]" pairs its two brackets and the group shows them as
    // typed.
    for (int k = 0; k < static_cast<int>(tokens.size()); ++k) {
        if (tokens[k].Kind == TTokenKind::Open) {
            open.push_back(k);
        }
        else if (tokens[k].Kind == TTokenKind::Close) {
            if (open.empty()) {
                tokens[k].Kind = TTokenKind::Plain;
                continue;
            }
            tokens[open.back()].Match = k;
            open.pop_back();
        }
    }
    for (int k : open)
        tokens[k].Kind = TTokenKind::Plain;
    return tokens;
}

class TParser {
  public:
    explicit TParser(std::vector<TToken> tokens) : Tokens(std::move(tokens)) {}

    // "+" and "-" between operands, grouped from the left.
    TFormulaExpr Sum(int lo, int hi) const
    {
        if (lo >= hi)
            return {};
        // Past the depth limit the whole range is returned as its joined token text instead of
        // being parsed further.
        if (Depth >= MaxDepth)
            return {TExprKind::Plain, TextOf(lo, hi), {}};
        const TDepthGuard guard(Depth);
        // Splitting at the last additive operator puts everything before it on the left: "a-b-c"
        // becomes (a-b)-c.
        const int a = FindLastBetweenOperands(lo, hi, IsAdditive);
        if (a >= 0)
            return Binary(Tokens[a].Text, Sum(lo, a), Product(a + 1, hi));
        return Product(lo, hi);
    }

  private:
    static constexpr int MaxDepth = 200;

    struct TDepthGuard {
        explicit TDepthGuard(int& depth) : Depth(depth) { ++Depth; }
        ~TDepthGuard() { --Depth; }
        int& Depth;
    };

    std::vector<TToken> Tokens;
    mutable int Depth = 0;

    QString TextOf(int lo, int hi) const
    {
        QString text;
        // Token texts are joined without blanks, since names were trimmed: "a + b" comes back as
        // "a+b".
        for (int k = lo; k < hi; ++k)
            text += Tokens[k].Text;
        return text;
    }

    bool IsOperatorToken(int k, QChar op) const
    {
        return Tokens[k].Kind == TTokenKind::Operator && Tokens[k].Text[0] == op;
    }

    int FindOutsideBrackets(int from, int hi, const std::function<bool(QChar)>& wanted) const
    {
        // Returns the first match; a bracketed group is skipped by jumping to its partner, and the
        // loop's ++k then steps past it.
        for (int k = from; k < hi; ++k) {
            if (Tokens[k].Kind == TTokenKind::Open)
                k = Tokens[k].Match;
            else if (Tokens[k].Kind == TTokenKind::Operator && wanted(Tokens[k].Text[0]))
                return k;
        }
        return -1;
    }

    // The last wanted operator outside brackets that follows an operand (not a sign before one).
    int FindLastBetweenOperands(int lo, int hi, const std::function<bool(QChar)>& wanted) const
    {
        int found = -1;
        for (int k = lo; k < hi; ++k) {
            if (Tokens[k].Kind == TTokenKind::Open) {
                k = Tokens[k].Match;
                continue;
            }
            // An operator at lo or right after another operator or an opening bracket is a sign:
            // in "a*-b+c" the "-" is skipped and the "+" returned. After a skipped group the
            // previous token is its closing bracket, which counts as an operand.
            const bool afterOperand =
                k > lo && Tokens[k - 1].Kind != TTokenKind::Operator && Tokens[k - 1].Kind != TTokenKind::Open;
            if (Tokens[k].Kind == TTokenKind::Operator && wanted(Tokens[k].Text[0]) && afterOperand)
                found = k;
        }
        return found;
    }

    // "*" and "/" between signed operands, grouped from the left.
    TFormulaExpr Product(int lo, int hi) const
    {
        if (Depth >= MaxDepth)
            return {TExprKind::Plain, TextOf(lo, hi), {}};
        const TDepthGuard guard(Depth);
        const int m = FindLastBetweenOperands(lo, hi, [](QChar c) { return c == u'*' || c == u'/'; });
        if (m >= 0)
            return Binary(Tokens[m].Text, Product(lo, m), Signed(m + 1, hi));
        return Signed(lo, hi);
    }

    // A sign before an operand binds less tightly than "^": -a^2 is -(a^2).
    TFormulaExpr Signed(int lo, int hi) const
    {
        if (Depth >= MaxDepth)
            return {TExprKind::Plain, TextOf(lo, hi), {}};
        const TDepthGuard guard(Depth);
        // Each leading sign wraps everything after it, so "--a" nests two Unary nodes.
        if (lo < hi && (IsOperatorToken(lo, u'+') || IsOperatorToken(lo, u'-')))
            return Unary(Tokens[lo].Text[0], Signed(lo + 1, hi));
        // The first "^" splits and the right side goes through Signed again, so "a^b^c" is a^(b^c)
        // and "a^-b" takes the sign into the exponent.
        const int p = FindOutsideBrackets(lo, hi, [](QChar c) { return c == u'^'; });
        if (p >= 0)
            return Binary(Tokens[p].Text, Operand(lo, p), Signed(p + 1, hi));
        return Operand(lo, hi);
    }

    // Numbers, names, bracketed groups and calls; several of them side by side are kept as a row.
    TFormulaExpr Operand(int lo, int hi) const
    {
        std::vector<TFormulaExpr> pieces;
        for (int k = lo; k < hi; ++k) {
            const TToken& token = Tokens[k];
            if (token.Kind == TTokenKind::Open) {
                // Text holds both bracket characters, such as "(]" for a mismatched pair, and the
                // content is parsed afresh from Sum.
                TFormulaExpr group{TExprKind::Group, token.Text + Tokens[token.Match].Text, {}};
                group.Items.push_back(Sum(k + 1, token.Match));
                pieces.push_back(std::move(group));
                k = token.Match;
            }
            else if (token.Kind == TTokenKind::Function && k + 1 < hi && Tokens[k + 1].Kind == TTokenKind::Open) {
                const int close = Tokens[k + 1].Match;
                TFormulaExpr call{TExprKind::Function, token.Text, {}};
                call.Items.push_back(Sum(k + 2, close));
                pieces.push_back(std::move(call));
                k = close;
            }
            else {
                // Anything else is a leaf; an operator that reaches this level, as the second "*"
                // in "a*+*b", is shown as Plain.
                pieces.push_back({LeafKind(token.Kind), token.Text, {}});
            }
        }
        if (pieces.empty())
            return {};
        // One piece is returned unwrapped; several, as Number 2 and Name x from "2x", form a Row.
        if (pieces.size() == 1)
            return std::move(pieces.front());
        return {TExprKind::Row, QString(), std::move(pieces)};
    }

    static TExprKind LeafKind(TTokenKind kind)
    {
        switch (kind) {
        case TTokenKind::Number:
            return TExprKind::Number;
        case TTokenKind::Name:
        case TTokenKind::Function:
            return TExprKind::Name;
        default:
            return TExprKind::Plain;
        }
    }

    static TFormulaExpr Unary(QChar op, TFormulaExpr operand)
    {
        TFormulaExpr e{TExprKind::Unary, QString(op), {}};
        e.Items.push_back(std::move(operand));
        return e;
    }

    static TFormulaExpr Binary(const QString& op, TFormulaExpr left, TFormulaExpr right)
    {
        TFormulaExpr e{TExprKind::Binary, op, {}};
        e.Items.push_back(std::move(left));
        e.Items.push_back(std::move(right));
        return e;
    }
};

} // namespace

TFormulaExpr ParseFormulaForTypesetting(const QString& text)
{
    std::vector<TToken> tokens = Tokenize(text);
    const int count = static_cast<int>(tokens.size());
    return TParser(std::move(tokens)).Sum(0, count);
}

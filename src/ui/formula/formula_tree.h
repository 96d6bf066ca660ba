#pragma once
// The structure of a model formula as the typesetter sees it. It groups the text as a typed formula
// is read ("+" and "-" lowest and from the left, "*" and "/" above them and from the left, a sign
// above those, "^" highest and from the right), so the picture shows what will be computed; a stored
// formula is shown with the brackets that make both readings agree. It never fails: whatever it
// cannot place is kept as plain text.
#include <QString>

#include <vector>

enum class TExprKind {
    Empty,    // a missing operand
    Number,   // Text: the literal as typed
    Name,     // Text: a variable name, blanks trimmed
    Plain,    // Text: characters that fit nowhere (a stray bracket, say)
    Function, // Text: the function name; Items[0]: the argument
    Group,    // Text: the opening and the closing bracket; Items[0]: the content
    Unary,    // Text: "+" or "-"; Items[0]: the operand
    Binary,   // Text: the operator; Items[0], Items[1]: the operands
    Row,      // Items: pieces written one after another without an operator between them
};

struct TFormulaExpr {
    TExprKind Kind = TExprKind::Empty;
    QString Text;
    std::vector<TFormulaExpr> Items;
};

TFormulaExpr ParseFormulaForTypesetting(const QString& text);

// The tokens as the calculation reads them: an operator or a bracket is one character; a number runs
// over its digits, a separator, more digits and an exponent with its sign (a Latin or Cyrillic E:
// "1e-5", "2е-3"); anything else, blanks included, is a name up to the next operator or bracket.
// The end of the token that starts at i.
int FormulaTokenEnd(const QString& text, int i);
// The characters to select for an error at that 1-based position: the name or number that starts
// there whole (an unknown name), without the blanks after it; else the one character.
int FormulaFaultLength(const QString& text, int position);
bool IsFormulaOperator(QChar c); // + - * / ^
bool IsOpeningBracket(QChar c);  // ( [ {
bool IsClosingBracket(QChar c);  // ) ] }

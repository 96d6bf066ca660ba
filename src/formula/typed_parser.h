#pragma once
// The grammar in which a formula is typed: "+" and "-" lowest and grouped from the left, "*" and "/"
// above them and grouped from the left, a sign before an operand above those, "^" highest and grouped
// from the right (its exponent may carry a sign). So «a-b+c» is (a-b)+c, «a/b*c» is (a/b)*c,
// «-a^2» is -(a^2) and «2^3^2» is 2^9. Numbers may carry an exponent with or without a sign (1e-3,
// 2e5). Names, functions, the characters of the language and the error messages are those of
// ParseFormula; an unknown name is named and its first character is the error position.
//
// The parse is one pass over the text with explicit stacks: a long sum or product uses no call
// stack, and only brackets and function calls count towards MaxFormulaDepth.
#include "formula/parser.h"

enum class TNameCheck {
    Symbols, // a name must be one of the symbols
    AnyName, // any name is a variable (a check of the form of a formula whose inputs are not all there yet)
};

// Never throws for any text; a failure is returned in Error.
TParseResult ParseTypedFormula(const std::string& text, const TSymbols& symbols, TNameCheck names = TNameCheck::Symbols);

#pragma once
// Limits of the formula parser that the language itself leaves open.
#include <cstdint>

// The deepest nesting of recursive parses that ParseFormula accepts. Every level of the recursion
// (a bracketed group, a function argument, the operand of a unary node or of a multiplicative
// operator, the left operand of an additive one) adds one; a deeper text is refused with its own
// error. The right operand of "+" or "-" stays on its operator's level, so a sum of many terms
// («a1+a2+…+a5000») is a long formula, not a deep one: its tree grows as deep as it has terms, and
// everything that walks a tree must do so without recursion.
inline constexpr int32_t MaxFormulaDepth = 2000;

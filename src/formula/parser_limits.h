#pragma once
// Limits of the formula parsers that the language itself leaves open.
#include <cstdint>

// The deepest nesting that a formula may have. ParseTypedFormula counts brackets and function calls.
// ParseFormula counts every level of its recursion (a bracketed group, a function argument, the
// operand of a sign, the left operand of an operator) but not the right operand of an operator, which
// stays on its operator's level. So a long sum or product («a1+a2+…+a10000», «x1*x2*…*x5000») is a
// long formula, not a deep one, for both: its tree grows as deep as it has terms, and everything that
// walks a tree must do so without recursion. A deeper text is refused with its own error.
inline constexpr int32_t MaxFormulaDepth = 2000;

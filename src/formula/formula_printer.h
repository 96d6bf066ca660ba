#pragma once
// Printing a tree as a formula text that both grammars can read.
#include "formula/formula_grammar.h"
#include "formula/parser.h"

#include <string>

// A text that the grammar exact reads as this very tree (node for node, so an evaluation gives the
// same bits) and the other grammar reads with the same meaning (SameMeaning), with brackets only
// where one of the two grammars needs them. A number gets the sign of its exponent («2e+5»).
std::string PrintFormula(const TNode& root, TFormulaGrammar exact);

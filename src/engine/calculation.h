#pragma once
// The uncertainty calculation of one evaluation and everything below it.
#include "formula/formula_grammar.h"
#include "formula/parser.h"
#include "model/records.h"

#include <stdexcept>

// An evaluation that cannot be calculated as set up (a level of confidence outside (0, 1), say);
// the message names the evaluation.
class ECalculation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Computes Value, the sensitivity coefficients, CombinedUncertainty, CoverageFactor, EffectiveDof
// and the method used, nested evaluations first. Raises EFormula for a formula that does not parse,
// EConvertError/EMathError from the evaluation, and ECalculation for a level of confidence outside
// (0, 1) or one the Student quantile refuses, for correlation coefficients out of range or inconsistent,
// and for any failure inside a nested evaluation (its message names that evaluation). decimalSeparator:
// how number literals in formulas are read.
void CalcEvaluation(TOrmetaCalc& calc, char decimalSeparator = '.');

// The model formula parsed over the input names as the calculation parses it, by the grammar it is
// read in; EFormula (with the position in the formula as the user typed it) when it does not parse.
std::unique_ptr<TNode> ParseModel(const std::string& formula, TFormulaGrammar grammar, const TSymbols& symbols);

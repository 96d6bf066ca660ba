#pragma once
// The model formula of an evaluation between the two grammars. A file holds formulas by the
// splitting rules; a user types them in the conventional grammar. A formula read from a file keeps its
// text and is evaluated as the splitting rules read it; where the typed grammar would read it with
// another meaning («a-b+c»), it is shown and kept with the brackets that give both grammars the
// stored meaning («a-(b+c)») and a "grouping" warning says so. A typed formula is kept as typed
// where the splitting rules read it with the same meaning, and otherwise with the brackets that give
// both the typed meaning («(a-b)+c»); so every file we write means the same to both.
#include "formula/parser.h"
#include "model/records.h"

#include <optional>
#include <string>

// The names of the inputs in input order: the symbols of the formula.
TSymbols ModelSymbols(const TOrmetaCalc& calc);

// The text that both grammars read with the meaning the splitting rules give the stored text; none
// when the two already agree or when one of them does not read it.
std::optional<std::string> RegroupedStoredFormula(const std::string& stored, const TSymbols& symbols);

// The text to keep for a typed formula: as typed where the splitting rules read it with the same
// meaning, otherwise with the brackets that give both grammars the typed meaning. A text that the
// typed grammar does not read is kept as typed (its error shows when it is calculated).
std::string TypedFormulaToKeep(const std::string& typed, const TSymbols& symbols);

// After reading calc (and its inputs) from a file: regroups its formula where needed and states the
// "grouping" warning for it.
void AdoptStoredFormula(TOrmetaCalc& calc);

// A formula the user typed becomes calc's formula (kept by TypedFormulaToKeep, read conventionally).
void SetTypedFormula(TOrmetaCalc& calc, const std::string& typed);

// The formula text that a file gets for calc.
std::string FormulaToSave(const TOrmetaCalc& calc);

// The formula as the text format keeps it: a text the typed grammar reads with calc's meaning.
std::string FormulaAsTyped(const TOrmetaCalc& calc);

// A formula read from the text format, where it is typed: kept as SetTypedFormula keeps it, and
// evaluated as a stored formula where the splitting rules read it alike, so that a file converted
// from .orm gives its numbers to the last bit.
void SetFormulaFromText(TOrmetaCalc& calc, const std::string& typed);

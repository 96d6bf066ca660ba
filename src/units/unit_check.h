#pragma once
// The dimension check of an evaluation's model: the units of its inputs carried through the formula and
// held against each other and against the output's unit. It only warns: units stay free text that the
// user owns, and a text it cannot read switches the check off for that evaluation.
#include "formula/parser.h"
#include "model/records.h"

enum class TUnitCheckState { Ok, Warnings, Off };

struct TUnitCheck {
    TUnitCheckState State = TUnitCheckState::Ok;
    TWarnings Warnings; // code "units"; when Off, the one that says why
};

// model: calc's formula parsed over its inputs' names as the calculation parses it.
TUnitCheck CheckUnits(const TOrmetaCalc& calc, const TNode& model);
// Parses the formula as the calculation does; EFormula when it does not parse.
TUnitCheck CheckUnits(const TOrmetaCalc& calc);

// "ok", "warnings", "off".
const char* UnitCheckKey(TUnitCheckState state);

#pragma once
// The decimal separator with which the calculation reads number literals in formulas.

// The one of the regional settings; the point when they have none that fits one character.
char FormulaDecimalSeparator();

#pragma once
// The correlation matrix brought to one row and column per input, as the window's grid gives it
// before every calculation; or emptied when it holds no coefficient, since the engine reads missing
// coefficients as 0 and n × n zeros would cost n² memory for nothing.
#include "model/records.h"

// Keeps the coefficients that exist; those a damaged or older file lacks count as 0.
void FitCorrelationToInputs(TOrmetaCalc& calc);

#pragma once
// The correlation matrix brought to one row and column per input, as the window's grid gives it
// before every calculation; or emptied when it holds no coefficient, since the engine reads missing
// coefficients as 0 and n × n zeros would cost n² memory for nothing. And which inputs a coefficient
// ties together, the one scan the fit, the consistency check and the sampling share.
#include "model/records.h"

#include <cstddef>
#include <vector>

// Keeps the coefficients that exist; those a damaged or older file lacks count as 0.
void FitCorrelationToInputs(TOrmetaCalc& calc);

// Coefficient [i][j] of a matrix that may lack it: an input is fully correlated with itself, any
// other missing pair is uncorrelated.
double CorrelationCoefficient(const TMatDouble& r, size_t i, size_t j);

// The inputs among the first `inputs` that take part in a coefficient other than 0 above the diagonal,
// in input order; the others are independent of everything.
std::vector<size_t> CorrelatedInputs(const TMatDouble& r, size_t inputs);

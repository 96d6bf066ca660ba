#pragma once
// The correlation coefficients of an evaluation, checked before anything is combined with them: each
// inside [−1, 1], and all of them together possible (their matrix positive semidefinite).
#include "model/records.h"

#include <cstddef>
#include <optional>
#include <vector>

// R[i][j] as the engine reads it for a pair i < j: the element above the diagonal, where the matrix
// has it; a matrix that does not fit its inputs (a damaged file) gives 0 for what it lacks.
double CorrelationOf(const TMatDouble& r, size_t i, size_t j);

// Added to the diagonal before the factorisation: a matrix that is semidefinite only up to rounding
// (two inputs with r = 1, three with r = −0.5 pairwise) still factorises, one with an eigenvalue
// below −1e-9 does not.
constexpr double CorrelationTolerance = 1e-9;

// The lower Cholesky factor L (n × n, row by row) of the symmetric n × n matrix r (row by row, unit
// diagonal) with CorrelationTolerance added to its diagonal, so L L^T = r + CorrelationTolerance·I;
// nullopt when r is not positive semidefinite within that tolerance.
std::optional<std::vector<double>> ToleratedCholeskyFactor(const std::vector<double>& r, size_t n);

// Whether the symmetric matrix of `inputs` rows with unit diagonal and the coefficients above the
// diagonal of r is positive semidefinite, within a small tolerance (1e-9 on its smallest eigenvalue).
// Only the inputs that take part in a non-zero coefficient are factorised (Cholesky).
bool IsPositiveSemidefinite(const TMatDouble& r, size_t inputs);

// Throws ECalculation naming the evaluation: for a coefficient outside [−1, 1] (naming its two inputs
// and its value) or for coefficients that together are inconsistent.
void CheckCorrelation(const TOrmetaCalc& calc);

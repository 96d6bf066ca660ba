/*
 * Brings an evaluation's correlation matrix to one row and column per input, or empties it when no
 * coefficient above the diagonal differs from 0. CorrelatedInputs is the scan that makes that
 * choice, and CorrelationCoefficient reads from a matrix that may be short.
 */
#include "model/correlation_fit.h"

#include "model/list_operations.h"

std::vector<size_t> CorrelatedInputs(const TMatDouble& r, size_t inputs)
{
    std::vector<bool> involved(inputs, false);
    // Both bounds are checked, so a short or ragged matrix is read without overrunning a row, and
    // only pairs with i < j are looked at.
    for (size_t i = 0; i < inputs && i < r.size(); ++i)
        for (size_t j = i + 1; j < inputs && j < r[i].size(); ++j)
            if (r[i][j] != 0)
                involved[i] = involved[j] = true;
    std::vector<size_t> rows;
    for (size_t i = 0; i < inputs; ++i)
        if (involved[i])
            rows.push_back(i);
    return rows;
}

void FitCorrelationToInputs(TOrmetaCalc& calc)
{
    const size_t n = static_cast<size_t>(CountInputs(calc));
    if (CorrelatedInputs(calc.Correlation, n).empty()) {
        calc.Correlation.clear();
        return;
    }
    // Example: 3 inputs and a stored 2 × 2 matrix give a 3 × 3 one that keeps the four old entries
    // and has zeros in the new row and column.
    TMatDouble fitted(n, TArrDouble(n, 0.0));
    for (size_t i = 0; i < n && i < calc.Correlation.size(); ++i)
        for (size_t j = 0; j < n && j < calc.Correlation[i].size(); ++j)
            fitted[i][j] = calc.Correlation[i][j];
    calc.Correlation = std::move(fitted);
}

double CorrelationCoefficient(const TMatDouble& r, size_t i, size_t j)
{
    if (i < r.size() && j < r[i].size())
        return r[i][j];
    return i == j ? 1.0 : 0.0;
}

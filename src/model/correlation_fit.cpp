#include "model/correlation_fit.h"

#include "model/list_operations.h"

namespace {

// A coefficient the engine reads: above the diagonal, within the inputs.
bool HasCoefficient(const TMatDouble& r, size_t n)
{
    for (size_t i = 0; i < n && i < r.size(); ++i)
        for (size_t j = i + 1; j < n && j < r[i].size(); ++j)
            if (r[i][j] != 0)
                return true;
    return false;
}

} // namespace

void FitCorrelationToInputs(TOrmetaCalc& calc)
{
    const size_t n = static_cast<size_t>(CountInputs(calc));
    if (!HasCoefficient(calc.Correlation, n)) {
        calc.Correlation.clear();
        return;
    }
    TMatDouble fitted(n, TArrDouble(n, 0.0));
    for (size_t i = 0; i < n && i < calc.Correlation.size(); ++i)
        for (size_t j = 0; j < n && j < calc.Correlation[i].size(); ++j)
            fitted[i][j] = calc.Correlation[i][j];
    calc.Correlation = std::move(fitted);
}

#include "engine/correlation_check.h"

#include "engine/calculation.h"
#include "engine/engine_messages.h"
#include "model/correlation_fit.h"
#include "model/input_order.h"
#include "model/list_operations.h"
#include "text/editing_number.h"
#include "text/language.h"

#include <cmath>
#include <vector>

namespace {

// Added to the diagonal before the factorisation: a matrix that is semidefinite only up to rounding
// (two inputs with r = 1, three with r = −0.5 pairwise) still factorises, one with an eigenvalue
// below −1e-9 does not.
constexpr double Tolerance = 1e-9;

} // namespace

double CorrelationOf(const TMatDouble& r, size_t i, size_t j)
{
    if (i < r.size() && j < r[i].size())
        return r[i][j];
    return 0;
}

bool IsPositiveSemidefinite(const TMatDouble& r, size_t inputs)
{
    // Inputs in no coefficient are independent of everything and cannot make the matrix inconsistent.
    const std::vector<size_t> rows = CorrelatedInputs(r, inputs);
    const size_t k = rows.size();
    // Cholesky factor L of the matrix + Tolerance·I, row by row; a pivot that is not positive fails.
    std::vector<std::vector<double>> l(k, std::vector<double>(k, 0.0));
    for (size_t a = 0; a < k; ++a) {
        for (size_t b = 0; b <= a; ++b) {
            double sum = a == b ? 1 + Tolerance : CorrelationOf(r, rows[b], rows[a]);
            for (size_t m = 0; m < b; ++m)
                sum -= l[a][m] * l[b][m];
            if (a == b) {
                if (!(sum > 0))
                    return false;
                l[a][a] = std::sqrt(sum);
            }
            else {
                l[a][b] = sum / l[b][b];
            }
        }
    }
    return true;
}

void CheckCorrelation(const TOrmetaCalc& calc)
{
    const size_t inputs = static_cast<size_t>(CountInputs(calc));
    const TMatDouble& r = calc.Correlation;
    for (size_t i = 0; i < inputs && i < r.size(); ++i) {
        for (size_t j = i + 1; j < inputs && j < r[i].size(); ++j) {
            if (r[i][j] >= -1 && r[i][j] <= 1)
                continue;
            const std::string first = InputAt(calc, static_cast<int32_t>(i)).Name();
            const std::string second = InputAt(calc, static_cast<int32_t>(j)).Name();
            const std::string value = FormatForEditing(r[i][j]);
            throw ECalculation(
                EvaluationFailure(calc, Msg("коефіцієнт кореляції між «" + first + "» і «" + second + "» дорівнює " +
                                                value + ", а він має бути від -1 до 1.",
                                            "коэффициент корреляции между «" + first + "» и «" + second + "» равен " +
                                                value + ", а он должен быть от -1 до 1.",
                                            "the correlation coefficient between «" + first + "» and «" + second +
                                                "» is " + value + ", but it must be between -1 and 1.")));
        }
    }
    if (!IsPositiveSemidefinite(r, inputs))
        throw ECalculation(EvaluationFailure(calc, InconsistentCorrelationText()));
}

/*
 * Checks an evaluation's correlation coefficients in two steps: first each coefficient above the
 * diagonal must lie in [−1, 1], then the coefficients together must form a positive semidefinite
 * matrix. Positive semidefiniteness is tested by a Cholesky factorisation with a small tolerance
 * on the diagonal, applied only to the inputs that take part in a coefficient. CorrelationOf is
 * the bounds-tolerant reader that lets damaged or short matrices pass as zeros.
 */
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

double CorrelationOf(const TMatDouble& r, size_t i, size_t j)
{
    if (i < r.size() && j < r[i].size())
        return r[i][j];
    return 0;
}

// The diagonal of r is never read; 1 + tolerance is used instead. Example: two inputs with r = 1
// leave 1 + 1e-9 − 1/(1 + 1e-9) ≈ 2e-9 > 0 on the second diagonal entry, so the factorisation
// succeeds.
std::optional<std::vector<double>> ToleratedCholeskyFactor(const std::vector<double>& r, size_t n)
{
    std::vector<double> l(n * n, 0.0);
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = 0; b <= a; ++b) {
            double sum = a == b ? 1 + CorrelationTolerance : r[a * n + b];
            for (size_t m = 0; m < b; ++m)
                sum -= l[a * n + m] * l[b * n + m];
            if (a == b) {
                // The negated test also rejects NaN.
                if (!(sum > 0))
                    return std::nullopt;
                l[a * n + a] = std::sqrt(sum);
            }
            else {
                l[a * n + b] = sum / l[b * n + b];
            }
        }
    }
    return l;
}

bool IsPositiveSemidefinite(const TMatDouble& r, size_t inputs)
{
    // Inputs in no coefficient are independent of everything and cannot make the matrix inconsistent.
    const std::vector<size_t> rows = CorrelatedInputs(r, inputs);
    const size_t k = rows.size();
    // The 1.0 fill supplies the unit diagonal; the loop writes both off-diagonal halves. With no
    // correlated inputs k is 0 and the empty factor counts as success.
    std::vector<double> matrix(k * k, 1.0);
    for (size_t a = 0; a < k; ++a)
        for (size_t b = 0; b < a; ++b)
            matrix[a * k + b] = matrix[b * k + a] = CorrelationOf(r, rows[b], rows[a]);
    return ToleratedCholeskyFactor(matrix, k).has_value();
}

void CheckCorrelation(const TOrmetaCalc& calc)
{
    const size_t inputs = static_cast<size_t>(CountInputs(calc));
    const TMatDouble& r = calc.Correlation;
    // The bounds on r.size() and r[i].size() skip entries a short matrix lacks, matching
    // CorrelationOf.
    for (size_t i = 0; i < inputs && i < r.size(); ++i) {
        for (size_t j = i + 1; j < inputs && j < r[i].size(); ++j) {
            // NaN fails both comparisons and is reported as out of range.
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
    // This runs only after every coefficient has passed the range check, so a single bad value
    // gets the message that names it instead of the general one.
    if (!IsPositiveSemidefinite(r, inputs))
        throw ECalculation(EvaluationFailure(calc, InconsistentCorrelationText()));
}

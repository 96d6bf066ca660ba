/*
 * Fits a straight line or a parabola to calibration points by least squares and reads the sample's
 * mean reading back off it. ReadOffCalibrationCurve first checks every number and the counts of
 * points. FitScaled then centres and scales the reference values and solves the fit by QR.
 * ReadOffScaled chooses the root at the sample mean, and LeverageAt supplies the leverage term of
 * the uncertainty. At the end, the scaled coefficients are turned back into intercept, slope and
 * curvature in x. Each refusal throws EConvertError naming the input, with the text in both
 * Ukrainian and Russian.
 */
#include "model/calibration_curve.h"

#include "formula/float_errors.h"
#include "model/input_uncertainty.h"
#include "text/convert_error.h"
#include "text/language.h"
#include "text/number_format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using TColumn = std::vector<double>;

[[noreturn]] void Refuse(const std::string& name, const std::string& ukrainian, const std::string& russian)
{
    throw EConvertError(Msg("Калібрувальна величина «" + name + "»: " + ukrainian,
                            "Калибровочная величина «" + name + "»: " + russian));
}

double Dot(const TColumn& u, const TColumn& v)
{
    double sum = 0;
    for (size_t k = 0; k < u.size(); ++k)
        sum += u[k] * v[k];
    // Every sum passes through CheckedResult, so an overflow fails where it arises rather than
    // spreading into the fit.
    return CheckedResult(sum);
}

size_t DistinctCount(TArrDouble values)
{
    std::sort(values.begin(), values.end());
    // Values count as distinct only when exactly unequal. For {1, 2, 2, 3} the result is 3.
    return static_cast<size_t>(std::unique(values.begin(), values.end()) - values.begin());
}

// The fit in the variable t = (x − centre) / scale, which keeps the columns 1, t, t² of the design
// matrix of comparable size and far from parallel: reference values of 1e8 … 1e8 + 3 fit as well as 0 … 3.
// Solved by a QR factorisation (Gram–Schmidt, each column orthogonalised twice), never by the normal
// equations, whose condition number is the square of the design matrix's.
struct TScaledFit {
    // Centre is the mean of x and Scale its largest distance from that mean, so every t lies in
    // [-1, 1].
    double Centre = 0;
    double Scale = 1;
    std::vector<double> Theta;          // y = Σ Theta[j]·t^j
    std::vector<std::vector<double>> R; // XᵀX = RᵀR
    // The sum of squared residuals of y about the fitted curve, the SS of the variance estimate.
    double ResidualSquares = 0;
};

TScaledFit FitScaled(const TArrDouble& x, const TArrDouble& y, size_t parameters)
{
    TScaledFit fit;
    fit.Centre = ArithmeticMean(x);
    double spread = 0;
    for (double v : x)
        spread = std::max(spread, std::abs(v - fit.Centre));
    // For x = {1e8, 1e8+1, 1e8+2, 1e8+3}, the centre is 1e8+1.5 and the scale 1.5, giving t = -1,
    // -1/3, 1/3, 1. The caller's distinct-value check keeps the scale above 0.
    fit.Scale = spread;
    TColumn t(x.size());
    for (size_t k = 0; k < x.size(); ++k)
        t[k] = CheckedDivide(x[k] - fit.Centre, fit.Scale);

    std::vector<TColumn> q;
    fit.R.assign(parameters, std::vector<double>(parameters, 0.0));
    // Column j is t^j. It is made orthogonal to q[0..j-1] with the projections summed into
    // R[i][j], and the remainder, normalised, becomes q[j], with its length as R[j][j].
    for (size_t j = 0; j < parameters; ++j) {
        TColumn v(x.size());
        for (size_t k = 0; k < x.size(); ++k)
            v[k] = std::pow(t[k], static_cast<double>(j));
        // The second pass removes what rounding left of the earlier directions. Both passes add
        // into R[i][j], so it holds the whole projection.
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < j; ++i) {
                const double r = Dot(q[i], v);
                fit.R[i][j] += r;
                for (size_t k = 0; k < v.size(); ++k)
                    v[k] -= r * q[i][k];
            }
        }
        // R[j][j] is nonzero only while the columns are independent. That needs as many distinct x
        // values as parameters, which the caller checks.
        fit.R[j][j] = std::sqrt(Dot(v, v));
        for (double& e : v)
            e = CheckedDivide(e, fit.R[j][j]);
        q.push_back(std::move(v));
    }

    fit.Theta.assign(parameters, 0.0);
    // Back substitution of R·Theta = Qᵀy from the last coefficient upward. «j-- > 0» runs j from
    // parameters−1 down to 0 without wrapping the unsigned index.
    for (size_t j = parameters; j-- > 0;) {
        double sum = Dot(q[j], y);
        for (size_t l = j + 1; l < parameters; ++l)
            sum -= fit.R[j][l] * fit.Theta[l];
        fit.Theta[j] = CheckedDivide(CheckedResult(sum), fit.R[j][j]);
    }

    for (size_t k = 0; k < x.size(); ++k) {
        double predicted = 0;
        for (size_t j = parameters; j-- > 0;)
            predicted = predicted * t[k] + fit.Theta[j];
        const double residual = y[k] - predicted;
        fit.ResidualSquares += residual * residual;
    }
    fit.ResidualSquares = CheckedResult(fit.ResidualSquares);
    return fit;
}

// gᵀ(XᵀX)⁻¹g = |R⁻ᵀg|², by forward substitution with Rᵀ.
double LeverageAt(const TScaledFit& fit, double t)
{
    const size_t p = fit.Theta.size();
    std::vector<double> w(p, 0.0);
    double power = 1;
    double sum = 0;
    // power builds g = (1, t, t², …) entry by entry while Rᵀw = g is solved row by row. The
    // leverage is the sum of the squares of w.
    for (size_t j = 0; j < p; ++j) {
        double g = power;
        for (size_t i = 0; i < j; ++i)
            g -= fit.R[i][j] * w[i];
        w[j] = CheckedDivide(g, fit.R[j][j]);
        sum += w[j] * w[j];
        power *= t;
    }
    return CheckedResult(sum);
}

// The roots of θ0 + θ1·t + θ2·t² = ȳ0 (one for the line), by the form that loses no digits to cancellation.
std::vector<double> CurveRoots(const std::vector<double>& theta, double reading)
{
    const double c = theta[0] - reading;
    const double b = theta[1];
    const double a = theta.size() > 2 ? theta[2] : 0.0;
    // a is zero for the line, or when the fitted curvature is exactly zero. If b is zero as well,
    // the equation has no root.
    if (a == 0) {
        if (b == 0)
            return {};
        return {-c / b};
    }
    const double discriminant = CheckedResult(b * b - 4 * a * c);
    if (discriminant < 0)
        return {};
    // Adding b and its own sign's square root of D never cancels, and the roots are q/a and c/q.
    // For t² − 3t + 2: D = 1, q = 2, and the roots are 2 and 1.
    const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
    // q is zero only when b and D are both zero, which makes c zero too: the double root 0.
    if (q == 0)
        return {0.0};
    return {q / a, c / q};
}

double DistanceToRange(double t, double lo, double hi)
{
    return std::max({0.0, lo - t, t - hi});
}

std::string ReadingText(double reading)
{
    return "ȳ0 = " + FormatNumber(reading);
}

// t0 with θ0 + θ1·t0 (+ θ2·t0²) = ȳ0: the parabola's root among the standards, or the one nearer to them.
double ReadOffScaled(const TScaledFit& fit, const TArrDouble& x, double sampleMean, bool quadratic,
                     const std::string& name)
{
    const auto [lowest, highest] = std::minmax_element(x.begin(), x.end());
    const double lo = (*lowest - fit.Centre) / fit.Scale;
    const double hi = (*highest - fit.Centre) / fit.Scale;
    const std::vector<double> roots = CurveRoots(fit.Theta, sampleMean);
    if (roots.empty()) {
        if (!quadratic)
            Refuse(name, "нахил калібрувальної прямої дорівнює нулю, значення зразка не можна зчитати.",
                   "наклон калибровочной прямой равен нулю, значение образца нельзя считать.");
        Refuse(name,
               "показ зразка " + ReadingText(sampleMean) +
                   " параболою не досягається (рівняння не має дійсного кореня).",
               "показание образца " + ReadingText(sampleMean) +
                   " параболой не достигается (уравнение не имеет действительного корня).");
    }
    // A single root is taken even when it lies outside the range of the standards.
    if (roots.size() == 1)
        return roots[0];
    const double d0 = DistanceToRange(roots[0], lo, hi);
    const double d1 = DistanceToRange(roots[1], lo, hi);
    // Two distinct roots inside the range, endpoints included, are ambiguous and refused.
    // Otherwise the root nearer the range wins, with roots[0] on a tie or a double root.
    if (d0 == 0 && d1 == 0 && roots[0] != roots[1]) {
        const std::string both = FormatNumber(fit.Centre + fit.Scale * std::min(roots[0], roots[1])) +
                                 Msg(" і ", " и ") +
                                 FormatNumber(fit.Centre + fit.Scale * std::max(roots[0], roots[1]));
        Refuse(name,
               "показ зразка " + ReadingText(sampleMean) + " відповідає двом значенням у межах еталонів (" + both +
                   "): парабола там не монотонна.",
               "показание образца " + ReadingText(sampleMean) + " соответствует двум значениям в пределах эталонов (" +
                   both + "): парабола там не монотонна.");
    }
    return d1 < d0 ? roots[1] : roots[0];
}

} // namespace

TCalibrationReading ReadOffCalibrationCurve(const TArrDouble& x, const TArrDouble& y, const TArrDouble& sample,
                                            bool quadratic, const std::string& name)
{
    // Non-finite numbers fail here, before sorting could meet a NaN.
    for (const TArrDouble* values : {&x, &y, &sample})
        for (double v : *values)
            CheckedResult(v);
    const size_t parameters = quadratic ? 3 : 2;
    // This check comes before the count of points. Fewer distinct reference values than parameters
    // would make some R[j][j] zero.
    if (DistinctCount(x) < parameters)
        Refuse(name,
               quadratic ? "для параболи потрібні щонайменше три різні значення еталонів."
                         : "для прямої потрібні щонайменше два різні значення еталонів.",
               quadratic ? "для параболы нужны как минимум три разных значения эталонов."
                         : "для прямой нужны как минимум два разных значения эталонов.");
    // The variance estimate needs positive dof: at least three points for the line, four for the
    // parabola.
    if (x.size() <= parameters) {
        const std::string points = std::to_string(x.size());
        const std::string p = std::to_string(parameters);
        Refuse(name,
               "точок калібрування (" + points + ") має бути більше, ніж параметрів кривої (" + p +
                   "), щоб оцінити їхній розкид.",
               "точек калибровки (" + points + ") должно быть больше, чем параметров кривой (" + p +
                   "), чтобы оценить их разброс.");
    }
    if (sample.empty())
        Refuse(name, "немає жодного виміру зразка.", "нет ни одного измерения образца.");

    const TScaledFit fit = FitScaled(x, y, parameters);
    TCalibrationReading reading;
    reading.SampleMean = ArithmeticMean(sample);

    const double t0 = ReadOffScaled(fit, x, reading.SampleMean, quadratic, name);
    reading.Value = CheckedResult(fit.Centre + fit.Scale * t0);

    // The curve's derivative at t0 in units of t. Dividing it by Scale below gives dy/dx.
    const double slope = fit.Theta[1] + (quadratic ? 2 * fit.Theta[2] * t0 : 0.0);
    if (slope == 0)
        Refuse(name,
               "нахил калібрувальної кривої в точці x0 = " + FormatNumber(reading.Value) +
                   " дорівнює нулю, значення зразка не можна зчитати.",
               "наклон калибровочной кривой в точке x0 = " + FormatNumber(reading.Value) +
                   " равен нулю, значение образца нельзя считать.");

    // x.size() exceeds parameters here, so the unsigned difference cannot wrap.
    const int64_t dof = static_cast<int64_t>(x.size() - parameters);
    const double variance = fit.ResidualSquares / static_cast<double>(dof);
    // 1/n for the scatter of the sample mean, plus the leverage. The leverage computed in t equals
    // the one in x, because the scaled basis spans the same polynomials.
    const double spreadTerm = 1.0 / static_cast<double>(sample.size()) + LeverageAt(fit, t0);
    const double scaledSlope = slope / fit.Scale;
    reading.StdUncertainty = CheckedResult(std::sqrt(variance * spreadTerm) / std::abs(scaledSlope));
    reading.Dof = static_cast<int32_t>(std::min<int64_t>(dof, std::numeric_limits<int32_t>::max()));

    // Back to y = a + b·x + c·x² for the chart and the report.
    const double s = fit.Scale;
    const double m = fit.Centre;
    // Substituting t = (x − m)/s gives c = θ2/s², b = θ1/s − 2c·m, a = θ0 − θ1·m/s + c·m². For θ =
    // (1, 2, 3), m = 1, s = 2: c = 0.75, b = −0.5, a = 0.75.
    const double c2 = quadratic ? fit.Theta[2] / (s * s) : 0.0;
    reading.Curvature = CheckedResult(c2);
    reading.Slope = CheckedResult(fit.Theta[1] / s - 2 * c2 * m);
    reading.Intercept = CheckedResult(fit.Theta[0] - fit.Theta[1] / s * m + c2 * m * m);
    return reading;
}

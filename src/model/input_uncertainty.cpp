/*
 * Fills in each input record's estimate and standard uncertainty in place. Type A uses the mean
 * and either the observations' spread or a prior standard deviation. Type B uses its
 * distribution's parameters. A calibration input reads its measurements off a fitted curve. The
 * normal coverage factor comes from integrating the standard normal density outward from 0 until
 * the area reaches the probability.
 */
#include "model/input_uncertainty.h"

#include "model/calibration_curve.h"

#include "formula/float_errors.h"
#include "text/convert_error.h"
#include "text/language.h"

#include <cmath>
#include <numbers>

namespace {
// At this step, P = 0.95 stops near x = 1.96 after about 196,000 iterations, and the factor found
// is accurate to one step.
constexpr double NormalQuantileStep = 1e-5;

double StandardNormalDensity(double t)
{
    return std::exp(-(t * t) / 2.0) / std::sqrt(2.0 * std::numbers::pi);
}

// Standard uncertainty of Type B inputs by distribution code (U-shaped: arcsine, A/sqrt(2)). Half-widths
// and amplitudes count by their magnitude: a file may hold negative ones, and u is never negative.
double TypeBUncertainty(const TOrmetaTypeB& b, double& value)
{
    const double sqrt3 = std::sqrt(3.0);
    const double sqrt6 = std::sqrt(6.0);
    switch (b.Distribution) {
    case DistNormal:
        if (b.HalfWidthForm) {
            value = b.ParamA;
            // In the half-width form, ParamA is the centre and ParamB the half-width, so the
            // interval is [A − B, A + B]. Otherwise A and B are the bounds and the estimate is
            // their midpoint.
            return NormalStdUncertainty(b.ParamP, b.ParamA - b.ParamB, b.ParamA + b.ParamB);
        }
        value = (b.ParamA + b.ParamB) / 2;
        return NormalStdUncertainty(b.ParamP, b.ParamA, b.ParamB);
    case DistTriangular:
        if (b.HalfWidthForm) {
            value = b.ParamA;
            return std::abs(b.ParamB) / sqrt6;
        }
        value = (b.ParamA + b.ParamB) / 2;
        // Example: bounds 1 and 3 give the value 2 and u = 2/(2·√6) ≈ 0.408, the same as centre 2
        // with half-width 1.
        return std::abs(b.ParamA - b.ParamB) / (2 * sqrt6);
    case DistUShaped:
        value = 0;
        return std::abs(b.ParamP) / std::sqrt(2.0);
    case DistTrapezoidal: {
        value = b.ParamP;
        const double a1 = std::abs(b.ParamA);
        const double a2 = std::abs(b.ParamB);
        // beta is the difference of the two half-widths over their sum. With a1 = 3 and a2 = 1:
        // beta = 0.5 and u = 4·√1.25/√6 ≈ 1.826.
        const double beta = CheckedDivide(std::abs(a1 - a2), a1 + a2);
        return (a1 + a2) * std::sqrt(beta * beta + 1) / sqrt6;
    }
    case DistUniform:
        if (b.HalfWidthForm) {
            value = b.ParamA;
            return std::abs(b.ParamB) / sqrt3;
        }
        value = (b.ParamA + b.ParamB) / 2;
        return std::abs(b.ParamA - b.ParamB) / (2 * sqrt3);
    default:
        value = 0;
        return 0;
    }
}

// The calibration points, standard by standard and within each standard repeat by repeat.
void CalibrationPoints(const TOrmetaTypeG& g, TArrDouble& x, TArrDouble& y)
{
    for (const auto& row : g.CalibrationData)
        if (static_cast<int32_t>(row.size()) != g.Standards)
            throw EConvertError(Msg("Дані калібрування неповні: кожен рядок повинен мати значення для всіх еталонів.",
                                    "Данные калибровки неполны: каждая строка должна иметь значения для всех эталонов.",
                                    "Incomplete calibration data: every row must have a value for every standard."));
    // Row 0 holds the reference value of standard j, and rows 1..Repeats hold its readings, each
    // paired with that reference. This needs Repeats + 1 rows. Example: 2 standards with 3 repeats
    // give 6 points.
    for (int32_t j = 0; j < g.Standards; ++j) {
        for (int32_t r = 1; r <= g.Repeats; ++r) {
            x.push_back(g.CalibrationData[0][j]);
            y.push_back(g.CalibrationData[r][j]);
        }
    }
}
} // namespace

double ArithmeticMean(const TArrDouble& values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return CheckedDivide(CheckedResult(sum), static_cast<double>(values.size()));
}

double NormalIntervalFactor(double probability)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(probability > 0 && probability < 1))
        throw EConvertError(Msg("Імовірність нормального розподілу повинна бути більшою за 0 і меншою за 1.",
                                "Вероятность нормального распределения должна быть больше 0 и меньше 1.",
                                "The probability of a normal distribution must be greater than 0 and less than 1."));
    const double h = NormalQuantileStep;
    double x = 0;
    double sum = 0;
    double density = StandardNormalDensity(x);
    while (true) {
        const double next = StandardNormalDensity(x + h);
        // h·(f(x) + f(x + h)) is twice the trapezoid over [x, x + h]. By symmetry, sum is the
        // probability inside [−x, x], so 0.95 stops at about 1.96.
        const double grown = sum + h * (density + next);
        // The increments only shrink from here on: once one no longer changes the sum (near x = 8),
        // a probability the sum has not reached can never be reached.
        const bool saturated = grown == sum;
        sum = grown;
        x = x + h;
        density = next;
        if (sum >= probability)
            return x;
        if (saturated)
            throw EConvertError(Msg("Імовірність нормального розподілу повинна бути більшою за 0 і помітно меншою "
                                    "за 1: рівень так близько до 1 недосяжний.",
                                    "Вероятность нормального распределения должна быть больше 0 и заметно меньше "
                                    "1: уровень так близко к 1 недостижим.",
                                    "The probability of a normal distribution must be greater than 0 and clearly less "
                                    "than 1: a level this close to 1 cannot be reached."));
    }
}

double NormalStdUncertainty(double probability, double first, double second)
{
    const double k = NormalIntervalFactor(probability);
    // The absolute value makes the order of the bounds irrelevant: [3, 1] gives the same u as [1,
    // 3].
    return std::abs((second - first) / (2 * k));
}

void ComputeTypeA(TOrmetaTypeA& input)
{
    const double n = static_cast<double>(input.Observations.size());
    const double mean = ArithmeticMean(input.Observations);
    if (input.HasPriorSD) {
        // The prior value is the standard deviation of one observation, so that of the mean is
        // PriorSD/√n. Example: 0.2 with 4 observations gives 0.1.
        input.StdUncertainty = CheckedDivide(input.PriorSD, std::sqrt(n));
    }
    else {
        double squares = 0;
        for (double v : input.Observations)
            squares += (mean - v) * (mean - v);
        // Standard deviation of the mean, sqrt(Σ(mean − x)²/(n(n − 1))). Example: observations 1,
        // 2, 3 give Σ = 2, then 2/6, so u ≈ 0.577.
        input.StdUncertainty = CheckedSqrt(CheckedDivide(CheckedResult(squares), n * (n - 1)));
    }
    // A normalised input keeps its uncertainty, but its estimate is 0.
    input.Value = input.Normalized ? 0.0 : mean;
}

void ComputeTypeB(TOrmetaTypeB& input)
{
    double value = 0;
    // TypeBUncertainty sets value as a by-product; an unknown distribution code gives 0 for both
    // value and uncertainty.
    input.StdUncertainty = CheckedResult(TypeBUncertainty(input, value));
    input.Value = CheckedResult(value);
}

void ComputeTypeG(TOrmetaTypeG& input)
{
    TArrDouble x;
    TArrDouble y;
    CalibrationPoints(input, x, y);
    // Every fitted quantity comes from the curve reading, so the record's Dof is replaced too.
    const TCalibrationReading reading = ReadOffCalibrationCurve(x, y, input.Measurements, input.IsQuadratic, input.Name);
    input.Intercept = reading.Intercept;
    input.Slope = reading.Slope;
    input.Curvature = reading.Curvature;
    input.SampleMean = reading.SampleMean;
    input.Value = reading.Value;
    input.StdUncertainty = reading.StdUncertainty;
    input.Dof = reading.Dof;
}

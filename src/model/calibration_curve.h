#pragma once
// A calibration input read off its calibration curve: the least-squares straight line or parabola
// y = a + b·x (+ c·x²) through the calibration points, and the classical inverse prediction of the
// sample (ISO 11095, EURACHEM/CITAC CG4 E.3, GUM H.3):
//   x0 solves a + b·x0 + c·x0² = ȳ0 (ȳ0 the mean of the n sample readings),
//   u(x0)² = (s²/n + s²·gᵀ(XᵀX)⁻¹g) / (b + 2c·x0)², g = (1, x0[, x0²]), s² = SS / (M·N − p),
// with M·N − p degrees of freedom (p = 2 for the line, 3 for the parabola).
#include "model/records.h"

struct TCalibrationReading {
    double Intercept = 0; // a
    double Slope = 0;     // b
    double Curvature = 0; // c, 0 for the line
    double SampleMean = 0;
    double Value = 0; // x0
    double StdUncertainty = 0;
    int32_t Dof = 0;
};

// x, y: the calibration points (reference value, reading); sample: the sample's readings. Fails with
// EConvertError naming the input (name) when the curve cannot be fitted or read off: too few distinct
// reference values or points, no sample reading, no real root, two roots inside the calibrated range,
// a zero slope at x0; with EMathError when the numbers overflow.
TCalibrationReading ReadOffCalibrationCurve(const TArrDouble& x, const TArrDouble& y, const TArrDouble& sample,
                                            bool quadratic, const std::string& name);

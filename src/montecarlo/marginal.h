#pragma once
// The probability distribution assigned to one input quantity for the Monte Carlo method
// (JCGM 101 6.4), drawn directly or, for correlated inputs, through its inverse distribution function.
#include "model/input_order.h"
#include "montecarlo/random_stream.h"

#include <cstdint>

enum class TMarginalKind { Normal, StudentT, Uniform, Triangular, Arcsine, Trapezoid };

struct TMarginal {
    TMarginalKind Kind = TMarginalKind::Normal;
    double Location = 0;
    // Normal and t: the scale (standard uncertainty for the normal); uniform, triangular, arcsine:
    // the half-width; trapezoid: the half-width of its base.
    double Scale = 0;
    // t: the degrees of freedom; trapezoid: the half-width of its top.
    double Shape = 0;
};

// The distribution of a Type A, Type B or calibration input (not of a nested evaluation):
// observations give t with n - 1 (or the given) degrees of freedom about the mean with scale s/sqrt(n);
// a previously evaluated SD or a colony count a Gaussian (t when degrees of freedom are given);
// Type B the distribution named, from the magnitudes of its parameters; calibration t with its
// degrees of freedom about x0 with scale u.
TMarginal MarginalOf(const InputView& input);

// Fills out[0..count) with independent draws.
void DrawMarginal(const TMarginal& marginal, TRandomStream& stream, double* out, int32_t count);

// The value whose probability is that of the standard normal variable z (the margin of a Gaussian copula).
double MarginalFromNormal(const TMarginal& marginal, double z);

#pragma once
// The probability density the GUM result assigns to the output, for drawing it over the Monte Carlo
// histogram: Gaussian, scaled and shifted t with the effective degrees of freedom, or rectangular for
// the uniform coverage method.
#include "montecarlo/monte_carlo.h"

double GumDensity(const TGumResult& gum, double y);

#pragma once
// The distribution the GUM result assigns to the output, as the coverage step chose it: normal, Student's t
// with the effective degrees of freedom scaled by u_c, or rectangular of half-width sqrt(3) u_c.
#include "montecarlo/monte_carlo.h"

// P(Y < x) and P(Y > x), each computed directly so that a small tail keeps its digits; x may be infinite.
double ProbabilityBelow(const TGumResult& gum, double x);
double ProbabilityAbove(const TGumResult& gum, double x);
// P(low <= Y <= high), from whichever form keeps its digits when the interval lies far in a tail.
double ProbabilityWithin(const TGumResult& gum, double low, double high);

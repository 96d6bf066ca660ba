/*
 * Probabilities that the measured value lies below, above or between bounds. Each bound is
 * standardized by the GUM result's Value and StdUncertainty, then read through a rectangular,
 * Student t or normal distribution.
 */
#include "conformity/measurand_distribution.h"

#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// P(T < t) of the standardized distribution.
double StandardBelow(const TGumResult& gum, double t)
{
    if (gum.Method == MethodUniform)
        return std::clamp((t + std::numbers::sqrt3) / (2 * std::numbers::sqrt3), 0.0, 1.0);
    // Student t is used only with positive degrees of freedom; otherwise the normal case applies.
    if (gum.Method == MethodStudent && gum.EffectiveDof > 0)
        return boost::math::cdf(boost::math::students_t(gum.EffectiveDof), t);
    return 0.5 * std::erfc(-t / std::numbers::sqrt2);
}
} // namespace

double ProbabilityBelow(const TGumResult& gum, double x)
{
    // An infinite bound is settled before the division by u_c.
    if (std::isinf(x))
        return x < 0 ? 0.0 : 1.0;
    return StandardBelow(gum, (x - gum.Value) / gum.StdUncertainty);
}

double ProbabilityAbove(const TGumResult& gum, double x)
{
    // Every distribution here is symmetric about y.
    if (std::isinf(x))
        return x < 0 ? 1.0 : 0.0;
    return StandardBelow(gum, (gum.Value - x) / gum.StdUncertainty);
}

double ProbabilityWithin(const TGumResult& gum, double low, double high)
{
    // When both bounds lie on the same side of y, it subtracts two tails from that side. Otherwise
    // it takes both outer tails from 1.
    if (high <= gum.Value)
        return ProbabilityBelow(gum, high) - ProbabilityBelow(gum, low);
    if (low >= gum.Value)
        return ProbabilityAbove(gum, low) - ProbabilityAbove(gum, high);
    return 1 - ProbabilityBelow(gum, low) - ProbabilityAbove(gum, high);
}

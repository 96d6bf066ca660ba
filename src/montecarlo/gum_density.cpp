/*
 * Evaluates at y the density of the GUM output: rectangular of half-width sqrt(3)·u for the
 * uniform method, t scaled by u when effective degrees of freedom are positive, otherwise Gaussian
 * with standard deviation u.
 */
#include "montecarlo/gum_density.h"

#include <cmath>
#include <numbers>

double GumDensity(const TGumResult& gum, double y)
{
    const double u = gum.StdUncertainty;
    const double t = (y - gum.Value) / u;
    if (gum.Method == MethodUniform)
        return std::abs(t) <= std::numbers::sqrt3 ? 1.0 / (2.0 * std::numbers::sqrt3 * u) : 0.0;
    if (gum.Method == MethodStudent && gum.EffectiveDof > 0) {
        const double nu = gum.EffectiveDof;
        // The t normalising constant is taken in logarithms through lgamma, so large nu does not
        // overflow the gamma functions.
        const double logScale = std::lgamma((nu + 1) / 2) - std::lgamma(nu / 2) - 0.5 * std::log(nu * std::numbers::pi);
        return std::exp(logScale - (nu + 1) / 2 * std::log1p(t * t / nu)) / u;
    }
    return std::exp(-t * t / 2) / (std::sqrt(2 * std::numbers::pi) * u);
}

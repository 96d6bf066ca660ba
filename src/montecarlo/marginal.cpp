/*
 * Maps each input to a distribution of four fields (kind, location, scale, shape), draws
 * independent samples of it from the random stream, and turns a standard normal value into the
 * distribution's quantile for copula draws. MarginalOf fills the fields; DrawMarginal and
 * MarginalFromNormal both read them, so Scale and Shape must mean the same to both: the half-width
 * for bounded kinds, the base and top half-widths for the trapezoid, the degrees of freedom for t.
 */
#include "montecarlo/marginal.h"

#include <boost/math/distributions/students_t.hpp>

#include <cmath>
#include <numbers>

namespace {

TMarginal Scaled(TMarginalKind kind, double location, double scale, double shape = 0)
{
    return TMarginal{kind, location, scale, shape};
}

// Gaussian, or t when degrees of freedom are given (0 or less stand for infinity).
TMarginal NormalOrStudent(double location, double scale, int32_t dof)
{
    // Zero or negative dof gives the Gaussian, the limit of t as degrees of freedom grow.
    if (dof > 0)
        return Scaled(TMarginalKind::StudentT, location, scale, dof);
    return Scaled(TMarginalKind::Normal, location, scale);
}

TMarginal TypeAMarginal(const TOrmetaTypeA& a)
{
    if (a.HasPriorSD)
        return NormalOrStudent(a.Value, a.StdUncertainty, a.Dof);
    // Without a prior SD and given dof, 10 observations give t with 9; a single one gives 0, hence
    // the Gaussian.
    return NormalOrStudent(a.Value, a.StdUncertainty, a.Dof > 0 ? a.Dof : a.Count - 1);
}

TMarginal TypeBMarginal(const TOrmetaTypeB& b)
{
    switch (b.Distribution) {
    case DistNormal:
        return Scaled(TMarginalKind::Normal, b.Value, b.StdUncertainty);
    case DistUniform:
        // A rectangle of standard uncertainty u has half-width u·sqrt(3): u = 1 spans about
        // [-1.732, 1.732].
        return Scaled(TMarginalKind::Uniform, b.Value, b.StdUncertainty * std::numbers::sqrt3);
    case DistTriangular:
        // A triangle of standard uncertainty u has half-width u·sqrt(6).
        return Scaled(TMarginalKind::Triangular, b.Value, b.StdUncertainty * std::sqrt(6.0));
    case DistUShaped:
        // The arcsine half-width is ParamP's magnitude itself, not derived from the standard
        // uncertainty.
        return Scaled(TMarginalKind::Arcsine, b.Value, std::abs(b.ParamP));
    case DistTrapezoidal: {
        // The sum of two rectangular distributions of half-widths a1 and a2.
        const double a1 = std::abs(b.ParamA);
        const double a2 = std::abs(b.ParamB);
        // a1 = 3, a2 = 1 give base half-width 4 and top half-width 2.
        return Scaled(TMarginalKind::Trapezoid, b.Value, a1 + a2, std::abs(a1 - a2));
    }
    default:
        // Any other distribution becomes a point mass at the value.
        return Scaled(TMarginalKind::Normal, b.Value, 0);
    }
}

double StandardNormalProbability(double z)
{
    // Phi(z) through erfc keeps precision for large negative z, where 1 + erf would cancel.
    return 0.5 * std::erfc(-z / std::numbers::sqrt2);
}

// Inverse distribution function of the symmetric trapezoid on [-base, base] with top [-top, top].
double TrapezoidQuantile(double base, double top, double p)
{
    if (p > 0.5)
        return -TrapezoidQuantile(base, top, 1.0 - p);
    // A zero base would make slopeMass 0/0, so the point mass at 0 is returned first.
    if (base == 0)
        return 0;
    // The probability under one sloping side; base 4, top 2 give 2/12 = 1/6.
    const double slopeMass = (base - top) / (2.0 * (base + top));
    if (p <= slopeMass)
        return -base + std::sqrt(2.0 * p * (base - top) * (base + top));
    // On the flat top the density is 1/(base + top): p = 0.5 gives -2 + (1/3)·6 = 0.
    return -top + (p - slopeMass) * (base + top);
}

} // namespace

TMarginal MarginalOf(const InputView& input)
{
    switch (input.Kind) {
    case InputKind::TypeA:
        return TypeAMarginal(*input.A);
    case InputKind::TypeB:
        return TypeBMarginal(*input.B);
    case InputKind::TypeG:
        return NormalOrStudent(input.G->Value, input.G->StdUncertainty, input.G->Dof);
    case InputKind::Nested:
        break;
    }
    // Nested inputs have no distribution here: a point mass at the input's current value.
    return Scaled(TMarginalKind::Normal, input.Value(), 0);
}

void DrawMarginal(const TMarginal& m, TRandomStream& stream, double* out, int32_t count)
{
    const double c = m.Location;
    const double s = m.Scale;
    switch (m.Kind) {
    case TMarginalKind::Normal:
        // Fills the buffer with standard normals first, then shifts and scales in place.
        stream.Normals(out, count);
        for (int32_t i = 0; i < count; ++i)
            out[i] = c + s * out[i];
        return;
    case TMarginalKind::StudentT:
        for (int32_t i = 0; i < count; ++i)
            out[i] = c + s * stream.StudentT(m.Shape);
        return;
    case TMarginalKind::Uniform:
        for (int32_t i = 0; i < count; ++i)
            out[i] = c + s * (2.0 * stream.Uniform() - 1.0);
        return;
    case TMarginalKind::Triangular:
        for (int32_t i = 0; i < count; ++i)
            out[i] = c + s * (stream.Uniform() + stream.Uniform() - 1.0);
        return;
    case TMarginalKind::Arcsine:
        for (int32_t i = 0; i < count; ++i)
            out[i] = c + s * stream.CosineOfUniformAngle();
        return;
    case TMarginalKind::Trapezoid: {
        // JCGM 101 6.4.4.4: the sum of two rectangular variables.
        const double a1 = (s + m.Shape) / 2.0;
        const double a2 = (s - m.Shape) / 2.0;
        for (int32_t i = 0; i < count; ++i) {
            const double r1 = 2.0 * stream.Uniform() - 1.0;
            const double r2 = 2.0 * stream.Uniform() - 1.0;
            out[i] = c + a1 * r1 + a2 * r2;
        }
        return;
    }
    }
}

double MarginalFromNormal(const TMarginal& m, double z)
{
    const double c = m.Location;
    const double s = m.Scale;
    // The lower tail probability, or for z > 0 the upper one, keeps precision far out in either tail;
    // each margin takes the one it needs, the normal one none.
    switch (m.Kind) {
    case TMarginalKind::Normal:
        return c + s * z;
    case TMarginalKind::StudentT: {
        const boost::math::students_t_distribution<double> t(m.Shape);
        // For z > 0 the quantile comes from the upper tail Phi(-z), so far-out z keeps its tail
        // instead of Phi(z) rounding to 1.
        if (z > 0)
            return c + s * boost::math::quantile(boost::math::complement(t, StandardNormalProbability(-z)));
        return c + s * boost::math::quantile(t, StandardNormalProbability(z));
    }
    case TMarginalKind::Uniform:
        return c + s * (2.0 * StandardNormalProbability(z) - 1.0);
    case TMarginalKind::Triangular: {
        const double lower = StandardNormalProbability(z);
        // The lower half inverts p = (x + 1)^2/2; the upper half mirrors it through Phi(-z); z = 0
        // gives 0.
        return c + (lower < 0.5 ? s * (std::sqrt(2.0 * lower) - 1.0)
                                : s * (1.0 - std::sqrt(2.0 * StandardNormalProbability(-z))));
    }
    case TMarginalKind::Arcsine:
        // -cos(pi·p) runs from -1 at p = 0 through 0 at p = 0.5 to 1 at p = 1.
        return c - s * std::cos(std::numbers::pi * StandardNormalProbability(z));
    case TMarginalKind::Trapezoid:
        return c + TrapezoidQuantile(s, m.Shape, StandardNormalProbability(z));
    }
    return c;
}

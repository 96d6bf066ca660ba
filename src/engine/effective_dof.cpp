#include "engine/effective_dof.h"

#include "engine/coverage.h"
#include "formula/float_errors.h"

#include <cmath>

namespace {

// Welch–Satterthwaite (GUM G.4.1) on the contributions as fractions of u_c: nu = 1 / Σ (y_i/u_c)⁴/nu_i.
// Taken relative, the fourth powers neither underflow for small uncertainties nor overflow for large
// ones, so the result does not depend on the unit. A term that still overflows (a contribution far
// above u_c, cancelled by a negative correlation) makes the sum infinite and nu 0, which rounds to 1.
class TWelchSatterthwaite {
public:
    explicit TWelchSatterthwaite(double combined) : Combined(combined), Scale(combined > 0 ? combined : 1) {}

    void Add(double contribution, double dof) { Sum = Sum + FourthPower(contribution) / dof; }
    // A sample of count observations with no degrees of freedom given.
    void AddSample(double contribution, int32_t count)
    {
        if (count - 1 == 0)
            throw EZeroDivide();
        Add(contribution, count - 1);
    }
    bool Empty() const { return Sum == 0; }
    // With u_c = 0 (contributions cancelled by correlations) the numerator is 0, as (u_c)⁴ would be.
    double Dof() const { return FourthPower(Combined) / Sum; }

private:
    double FourthPower(double y) const
    {
        const double r = y / Scale;
        return r * r * (r * r);
    }
    double Combined;
    double Scale;
    double Sum = 0;
};

} // namespace

int64_t EffectiveDegreesOfFreedom(const TOrmetaCalc& calc)
{
    TWelchSatterthwaite w(calc.CombinedUncertainty);
    for (const auto& a : calc.TypeA) {
        if (a->Dof > 0)
            w.Add(a->Sensitivity * a->StdUncertainty, a->Dof);
        else if (!a->HasPriorSD)
            w.AddSample(a->Sensitivity * a->StdUncertainty, a->Count);
    }
    // A calibration input has the degrees of freedom of its curve's residual spread.
    for (const auto& g : calc.TypeG)
        if (g->Dof > 0)
            w.Add(g->Sensitivity * g->StdUncertainty, g->Dof);
    for (const auto& b : calc.TypeB)
        if (b->Dof > 0)
            w.Add(b->Sensitivity * b->StdUncertainty, b->Dof);
    for (const auto& n : calc.Nested)
        if (n->EffectiveDof > 0)
            w.Add(n->Sensitivity * n->CombinedUncertainty, n->EffectiveDof);
    if (w.Empty())
        return DofLimit;
    return RoundDof(w.Dof());
}

int64_t RoundDof(double nu)
{
    if (!(nu >= 1))
        return 1;
    if (!(nu < DofLimit))
        return DofLimit;
    double whole = std::floor(nu);
    const double rest = nu - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2) != 0))
        whole = whole + 1;
    return static_cast<int64_t>(whole);
}

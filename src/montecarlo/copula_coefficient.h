#pragma once
// The coefficient of the Gaussian copula that gives two correlated inputs, drawn each from its own
// distribution, the Pearson coefficient the user typed. The copula keeps r only between normal
// inputs: two uniform ones drawn with the copula's r = 0.9 have 0.8915, two U-shaped ones 0.878.
#include "montecarlo/marginal.h"

#include <optional>
#include <vector>

// One input's value as a function of the copula's standard normal variable, standardised to mean 0
// and variance 1 and tabulated once, for the coefficients of all the input's pairs.
class TCopulaMargin {
public:
    explicit TCopulaMargin(const TMarginal& marginal);

    const TMarginal& Marginal() const { return Source; }
    // False for t with at most two degrees of freedom and for an input without spread: their Pearson
    // coefficient does not exist.
    bool HasVariance() const { return !Table.empty(); }
    // The standardised value at z (interpolated between the table's nodes).
    double At(double z) const;
    // The standardised value at node k of the integration grid.
    double AtNode(size_t k) const;

private:
    TMarginal Source;
    std::vector<double> Table;
};

struct TCopulaCoefficient {
    std::optional<double> Rho; // absent: no coefficient of the copula gives r
    double Reachable = 0;      // then the nearest Pearson coefficient these distributions can have
};

// The copula coefficient rho in [-1, 1] whose draws of a and b have Pearson coefficient r. Closed
// forms for two normal and two uniform inputs; otherwise the Pearson coefficient of the draws is
// integrated as a function of rho (it rises with rho) and solved for r. Inputs without a variance
// keep rho = r.
TCopulaCoefficient CopulaCoefficient(const TCopulaMargin& a, const TCopulaMargin& b, double r);

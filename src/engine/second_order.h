#pragma once
// The terms of next order of the law of propagation (GUM 5.1.2, the note to eq. (10)), and the warning
// when the first-order law is not enough for the model.
#include "formula/evaluator.h"
#include "model/records.h"

#include <optional>
#include <string>

struct TSecondOrder {
    // √(u_c² + Σ_i Σ_j [½ (∂²f/∂x_i∂x_j)² + ∂f/∂x_i · ∂³f/∂x_i∂x_j²] u²(x_i) u²(x_j)), the terms for
    // independent normal inputs; 0 when they take away more than u_c². nullopt when the model has no
    // value at a point the differences need.
    std::optional<double> Uncertainty;
    std::string UndefinedAt; // then: the input (or two) moved there
};

// The derivatives by central differences with steps of half each input's standard uncertainty, over
// the program of calc's formula evaluated at the estimates; only inputs and pairs of inputs that meet
// in a non-linear step are differenced, so a linear model costs nothing and gives u_c itself. The
// sensitivity coefficients and CombinedUncertainty of calc must be set.
TSecondOrder SecondOrderUncertainty(const TOrmetaCalc& calc, TFormulaProgram& program, const TValues& values);

// The "linearisation" warnings of calc after its calculation: when u_c = 0 although an input is
// uncertain, when the second-order terms change u_c by more than 5 %, or when they cannot be computed.
TWarnings LinearisationWarnings(const TOrmetaCalc& calc, const TSecondOrder& secondOrder);

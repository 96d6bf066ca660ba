#pragma once
// One evaluation prepared for the Monte Carlo method: how each input is drawn (its own distribution,
// the Gaussian copula of the correlated inputs, or a nested evaluation drawn and evaluated in every
// trial, down the whole tree) and the compiled model.
#include "model/records.h"
#include "montecarlo/marginal.h"
#include "montecarlo/model_program.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// The evaluation cannot be propagated as set up (an impossible correlation matrix, say); the message
// names the evaluation.
class EMonteCarlo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TSampledEvaluation {
public:
    // Raises EFormula for a model that does not parse, EConvertError for a bad number in it and
    // EMonteCarlo for a correlation matrix that is not positive semidefinite or that correlates a
    // nested evaluation.
    TSampledEvaluation(const TOrmetaCalc& calc, char decimalSeparator);

    // Draws count trials from stream: out[i] the model's value, failed[i] set where it has none.
    void Draw(TRandomStream& stream, int32_t count, double* out, uint8_t* failed) const;

private:
    struct TSource {
        TMarginal Marginal;
        std::unique_ptr<TSampledEvaluation> Nested; // set for a nested evaluation
        bool Correlated = false;
    };
    std::vector<TSource> Sources; // in input order
    std::vector<int32_t> Correlated;
    std::vector<double> Factor; // lower Cholesky factor of the correlated inputs' matrix, row by row
    std::optional<TModelProgram> Program;
};

#pragma once
// One evaluation prepared for the Monte Carlo method: how each input is drawn (its own distribution,
// the Gaussian copula of the correlated inputs, or a nested evaluation drawn and evaluated in every
// trial, down the whole tree) and the compiled model.
#include "model/records.h"
#include "montecarlo/marginal.h"
#include "montecarlo/model_program.h"

#include <atomic>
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

// Working memory of TSampledEvaluation::Draw, kept by the thread that draws, so that its blocks reuse it
// instead of taking and clearing their own.
struct TDrawSpace {
    std::vector<double> Columns;
    std::vector<const double*> Inputs;
    std::vector<uint8_t> Failed;
    std::vector<double> Scratch;
    std::vector<TDrawSpace> Nested; // by input, for the nested evaluations
};

class TSampledEvaluation {
public:
    // Raises EFormula for a model that does not parse, EConvertError for a bad number in it and
    // EMonteCarlo for correlation coefficients that are not consistent, that no copula of the two
    // inputs' distributions reaches, or that correlate a nested evaluation; EMonteCarloCancelled when
    // cancel is set while the copula's coefficients are solved (milliseconds a pair).
    TSampledEvaluation(const TOrmetaCalc& calc, char decimalSeparator, const std::atomic<bool>* cancel = nullptr);

    // Draws count trials from stream: out[i] the model's value; where it has none, failedAt[i] is the
    // number (from 1) in Evaluations() of the evaluation that failed first, else left as it was (0).
    // Returns false as soon as cancel is set, the block then unfinished.
    bool Draw(TRandomStream& stream, int32_t count, double* out, int32_t* failedAt, const std::atomic<bool>& cancel,
              TDrawSpace& space) const;

    // The evaluations of the tree, this one first, in the numbering of Draw's failedAt.
    const std::vector<const TOrmetaCalc*>& Evaluations() const { return Tree; }

private:
    TSampledEvaluation(const TOrmetaCalc& calc, char decimalSeparator, const std::atomic<bool>* cancel,
                       std::vector<const TOrmetaCalc*>& tree);
    void SetUpCopula(const TOrmetaCalc& calc, const std::vector<size_t>& members, const std::atomic<bool>* cancel);
    void DrawCopula(TRandomStream& stream, size_t count, double* columns, const std::atomic<bool>& cancel) const;

    struct TSource {
        TMarginal Marginal;
        std::unique_ptr<TSampledEvaluation> Nested; // set for a nested evaluation
        bool Correlated = false;
    };
    int32_t Number = 1; // in the tree's numbering
    std::vector<const TOrmetaCalc*> Tree; // the root's only
    std::vector<TSource> Sources;         // in input order
    std::vector<int32_t> Correlated;
    std::vector<double> Factor; // lower Cholesky factor of the copula's matrix, row by row
    std::optional<TModelProgram> Program;
};

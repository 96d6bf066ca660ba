#pragma once
// Propagation of distributions by the Monte Carlo method (JCGM 101:2008) and the validation of the
// GUM result against it.
#include "model/records.h"
#include "montecarlo/sample_summary.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <stdexcept>

// The seed when none is given: a rerun gives the same numbers.
constexpr uint64_t DefaultSeed = 2008;
// Trials drawn from one random stream and evaluated together.
constexpr int32_t BlockTrials = 1000;
// The most trials a fixed run takes: the sample is kept in memory, 8 bytes a trial.
constexpr int64_t MaxTrials = 100000000;
// The adaptive procedure stops here whatever its tolerance says.
constexpr int64_t AdaptiveTrialCap = 10000000;
// More failed trials than this fraction refuse the result.
constexpr double FailedTrialLimit = 0.001;

struct TMonteCarloOptions {
    int64_t Trials = 0;        // 0: the adaptive procedure of JCGM 101 7.9
    uint64_t Seed = DefaultSeed;
    int32_t Digits = 2;        // significant digits of u(y) behind the tolerance (1 or 2)
    int32_t Threads = 0;       // 0: all cores
    char DecimalSeparator = '.';
    std::optional<TInterval> CountWithin; // limits (infinite for none) whose trials the run counts
};

// Shared with the thread that waits for a run: it may cancel, and it may read how far the run is.
struct TMonteCarloControl {
    std::atomic<bool> Cancel{false};
    std::atomic<int64_t> TrialsDone{0};
};

// A run cancelled through TMonteCarloControl; nothing it computed is kept.
class EMonteCarloCancelled : public std::runtime_error {
public:
    EMonteCarloCancelled() : std::runtime_error("cancelled") {}
};

// The GUM result compared with: y, u_c, U = k u_c at the evaluation's level, and how its
// distribution was taken (for the density drawn over the histogram).
struct TGumResult {
    double Value = 0;
    double StdUncertainty = 0;
    double CoverageFactor = 0;
    int32_t EffectiveDof = 0; // 0: infinity
    uint8_t Method = MethodNormal;
};

// [y - U, y + U], the GUM coverage interval compared with the Monte Carlo one.
TInterval GumInterval(const TGumResult& gum);

// JCGM 101 8.2 with the tolerance of 7.9.2.
struct TValidation {
    int32_t Digits = 2;
    double Tolerance = 0;
    std::optional<double> DLow;  // |y - U - y_low|; absent when the GUM result is not available
    std::optional<double> DHigh; // |y + U - y_high|
    std::optional<bool> Validated;
};

struct TMonteCarloResult {
    int64_t Trials = 0;
    int64_t FailedTrials = 0;
    uint64_t Seed = DefaultSeed;
    bool Adaptive = false;
    bool CapReached = false; // the adaptive procedure stopped at AdaptiveTrialCap
    double CoverageProbability = 0;
    TSampleSummary Sample;
    std::optional<TGumResult> Gum; // absent when the GUM calculation gave no result (u_c = 0)
    TValidation Validation;
    int64_t TrialsWithin = 0; // of the trials that gave a value, those within CountWithin
    TWarnings Warnings; // the run's own, such as too few trials for the level of confidence
};

// The GUM result of an evaluation calculated by CalcEvaluation; nullopt when it has none (u_c = 0).
std::optional<TGumResult> GumResultOf(const TOrmetaCalc& calc);

// delta = 10^l / 2 where u = c 10^l with c a whole number of `digits` digits; 0 for u = 0.
double NumericalTolerance(double u, int32_t digits);

// Runs the Monte Carlo method on calc at its level of confidence and validates gum against it.
// Raises what TSampledEvaluation raises, EMonteCarlo when more than 0.1 % of the trials fail, and
// EMonteCarloCancelled.
TMonteCarloResult RunMonteCarlo(const TOrmetaCalc& calc, const std::optional<TGumResult>& gum,
                                const TMonteCarloOptions& options, TMonteCarloControl* control = nullptr);

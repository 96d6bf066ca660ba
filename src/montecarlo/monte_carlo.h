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
// The adaptive procedure stops here whatever its tolerance says; a level of confidence whose batch
// alone (100/(1 - p) trials) is larger is refused.
constexpr int64_t AdaptiveTrialCap = 10000000;
// More failed trials than this fraction refuse the result.
constexpr double FailedTrialLimit = 0.001;

struct TMonteCarloOptions {
    int64_t Trials = 0;        // 0: the adaptive procedure of JCGM 101 7.9
    uint64_t Seed = DefaultSeed;
    int32_t Digits = 2;        // significant digits of u(y) behind the tolerance (1 or 2)
    int32_t Threads = 0;       // 0: all cores
    char DecimalSeparator = '.';
    // Bytes the sample may take; unset: the memory the system reports available.
    std::optional<uint64_t> AvailableMemory;
    std::optional<TInterval> CountWithin; // limits (infinite for none) whose trials the run counts
};

// What a run is doing, for a window that shows its progress.
enum class TMonteCarloPhase : int32_t {
    Preparing,  // the model compiled, the copula's coefficients solved, the sample's memory taken
    Drawing,    // trials drawn and evaluated; TrialsDone counts them
    Summarising // the sample sorted at its tails, the intervals read
};

// Shared with the thread that waits for a run: it may cancel, and it may read how far the run is.
struct TMonteCarloControl {
    std::atomic<bool> Cancel{false};
    std::atomic<int64_t> TrialsDone{0};
    std::atomic<TMonteCarloPhase> Phase{TMonteCarloPhase::Preparing};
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

// U = k·u of the GUM result.
double GumExpanded(const TGumResult& gum);
// [y - U, y + U], the GUM coverage interval compared with the Monte Carlo one.
TInterval GumInterval(const TGumResult& gum);

// JCGM 101 8.2: the GUM interval's ends against the Monte Carlo ones, with the tolerance of 7.9.2
// taken from the GUM's u(y), the digits the validated result states. The verdict is given only when
// it is settled: d_low and d_high each further from the tolerance than twice their own standard
// deviation, estimated from batches of trials as 7.9 estimates the ends'.
struct TValidation {
    int32_t Digits = 2;
    double Tolerance = 0;        // 0 when the GUM result is not available
    std::optional<double> DLow;  // |y - U - y_low|; absent when the GUM result is not available
    std::optional<double> DHigh; // |y + U - y_high|
    std::optional<double> DeviationLow;  // standard deviation of DLow; absent with fewer than two batches
    std::optional<double> DeviationHigh;
    std::optional<bool> Settled;   // absent when the GUM result is not available
    std::optional<bool> Validated; // absent when not settled or the GUM result is not available
};

struct TMonteCarloResult {
    int64_t Trials = 0;
    int64_t FailedTrials = 0;
    uint64_t Seed = DefaultSeed;
    bool Adaptive = false;
    bool CapReached = false; // the adaptive procedure stopped at AdaptiveTrialCap before it was stable and settled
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

// 100/(1 - p): fewer trials read a coverage interval at probability p from too few values (JCGM 101 7.2.2).
int64_t MinimumTrials(double p);

// Runs the Monte Carlo method on calc at its level of confidence and validates gum against it. The
// adaptive procedure goes on beyond the stability of 7.9 until the verdict is settled, within
// AdaptiveTrialCap. Raises what TSampledEvaluation raises; EMonteCarlo, before any sample is taken,
// for a level of confidence the cap cannot serve or a sample the memory cannot hold, and after it
// when more than 0.1 % of the trials fail (naming the evaluation that fails most) or the result is
// not finite; and EMonteCarloCancelled.
TMonteCarloResult RunMonteCarlo(const TOrmetaCalc& calc, const std::optional<TGumResult>& gum,
                                const TMonteCarloOptions& options, TMonteCarloControl* control = nullptr);

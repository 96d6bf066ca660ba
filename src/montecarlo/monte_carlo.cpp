#include "montecarlo/monte_carlo.h"

#include "engine/engine_messages.h"
#include "montecarlo/available_memory.h"
#include "montecarlo/run_messages.h"
#include "montecarlo/sample_memory.h"
#include "montecarlo/sampled_evaluation.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Batches a fixed run reads its ends from, for the standard deviations of d_low and d_high.
constexpr int64_t FixedRunBatches = 30;

// Runs work on the calling thread and on workers - 1 more, and waits for them all.
template <class F>
void OnThreads(int64_t workers, const F& work)
{
    std::vector<std::jthread> pool;
    for (int64_t t = 1; t < workers; ++t)
        pool.emplace_back(work);
    work();
}

// Failed trials by evaluation of the tree, in the numbering of TSampledEvaluation::Evaluations().
using TFailures = std::vector<int64_t>;

// Draws trials [first, first + count) of the run into y (NaN for a failed trial), block by block, each
// block from its own stream, on at most the given number of threads; counts the failures into
// failures. Returns the moments of the values drawn, combined in block order.
TMoments DrawTrials(const TSampledEvaluation& model, uint64_t seed, int64_t first, int64_t count, double* y,
                    int32_t threads, TMonteCarloControl& control, TFailures& failures)
{
    const int64_t firstBlock = first / BlockTrials;
    const int64_t blocks = (count + BlockTrials - 1) / BlockTrials;
    std::vector<TMoments> moments(static_cast<size_t>(blocks));
    std::atomic<int64_t> next{0};
    std::mutex merge;
    const auto work = [&] {
        std::vector<int32_t> failedAt(BlockTrials);
        TDrawSpace space;
        std::vector<double> kept;
        TFailures own(failures.size(), 0);
        for (int64_t b = next++; b < blocks && !control.Cancel; b = next++) {
            const int64_t offset = b * BlockTrials;
            const int32_t size = static_cast<int32_t>(std::min<int64_t>(BlockTrials, count - offset));
            double* out = y + offset;
            TRandomStream stream(seed, static_cast<uint64_t>(firstBlock + b));
            std::fill(failedAt.begin(), failedAt.end(), 0);
            if (!model.Draw(stream, size, out, failedAt.data(), control.Cancel, space))
                break;
            int32_t failed = 0;
            for (int32_t i = 0; i < size; ++i) {
                if (failedAt[i]) {
                    ++own[static_cast<size_t>(failedAt[i] - 1)];
                    out[i] = NAN;
                    ++failed;
                }
            }
            if (failed == 0) {
                moments[static_cast<size_t>(b)] = MomentsOf(out, static_cast<size_t>(size));
            }
            else {
                kept.clear();
                for (int32_t i = 0; i < size; ++i)
                    if (!failedAt[i])
                        kept.push_back(out[i]);
                moments[static_cast<size_t>(b)] = MomentsOf(kept.data(), kept.size());
            }
            control.TrialsDone += size;
        }
        const std::lock_guard guard(merge);
        for (size_t k = 0; k < own.size(); ++k)
            failures[k] += own[k];
    };
    // A thread beyond one per block would only start and find nothing left.
    OnThreads(std::min<int64_t>(threads, blocks), work);
    if (control.Cancel)
        throw EMonteCarloCancelled();
    TMoments total;
    for (const TMoments& block : moments)
        total.Add(block);
    return total;
}

// Moves the finite values of y[first, end) to the front of that range, in order; returns their end.
int64_t DropFailed(double* y, int64_t first, int64_t end)
{
    return std::remove_if(y + first, y + end, [](double v) { return std::isnan(v); }) - y;
}

int64_t TotalFailures(const TFailures& failures)
{
    int64_t total = 0;
    for (const int64_t f : failures)
        total += f;
    return total;
}

// The standard deviation of values, over the square root of the number of such batches the whole
// sample holds: JCGM 101 7.9.4 f) when every batch is among the values.
std::optional<double> DeviationOfMean(const std::vector<double>& values, double batchesInSample)
{
    if (values.size() < 2)
        return std::nullopt;
    const TMoments moments = MomentsOf(values.data(), values.size());
    return moments.StdUncertainty() / std::sqrt(batchesInSample);
}

double Average(const std::vector<double>& values)
{
    return static_cast<double>(MomentsOf(values.data(), values.size()).Mean);
}

// The results of batches of trials: the ends of their symmetric intervals, and for the adaptive
// procedure their estimates and standard uncertainties.
struct TBatches {
    std::vector<double> Mean, Uncertainty, Low, High;

    // The ends of count batches of size values, one after another from y, on at most threads threads;
    // every batch after the run's first is read near the first one's ends.
    void AddEnds(const double* y, int64_t size, int64_t count, double p, int32_t threads)
    {
        std::vector<double> scratch;
        if (Low.empty()) {
            scratch.assign(y, y + size);
            const TInterval ends = SymmetricInterval(scratch.data(), size, p);
            Low.push_back(ends.Low);
            High.push_back(ends.High);
            y += size;
            --count;
        }
        const TInterval near{Low.front(), High.front()};
        const size_t first = Low.size();
        Low.resize(first + static_cast<size_t>(count));
        High.resize(first + static_cast<size_t>(count));
        std::atomic<int64_t> next{0};
        OnThreads(std::min<int64_t>(threads, count), [&] {
            std::vector<double> space;
            for (int64_t b = next++; b < count; b = next++) {
                const TInterval ends = SymmetricIntervalNear(y + b * size, size, p, near, space);
                Low[first + static_cast<size_t>(b)] = ends.Low;
                High[first + static_cast<size_t>(b)] = ends.High;
            }
        });
    }
};

int32_t ThreadCount(const TMonteCarloOptions& options)
{
    if (options.Threads > 0)
        return options.Threads;
    return std::max(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
}

// max(10^4, 100/(1 - p)) trials in whole blocks (JCGM 101 7.9.4 a).
int64_t AdaptiveBatch(double p)
{
    const int64_t wanted = std::max<int64_t>(10000, MinimumTrials(p));
    return (wanted + BlockTrials - 1) / BlockTrials * BlockTrials;
}

// Fewer batch ends than this estimate their own spread too poorly to settle a verdict on.
constexpr size_t SettlingBatches = 10;

// JCGM 101 8.2 on the Monte Carlo interval's ends, with the standard deviations of the ends estimated
// from the batches: the verdict only when both d are further from the tolerance than twice theirs.
TValidation Judge(const TGumResult& gum, int32_t digits, TInterval ends, const TBatches& batches, double batchesInSample)
{
    TValidation v;
    v.Digits = digits;
    v.Tolerance = NumericalTolerance(gum.StdUncertainty, digits);
    const TInterval interval = GumInterval(gum);
    v.DLow = std::abs(interval.Low - ends.Low);
    v.DHigh = std::abs(interval.High - ends.High);
    v.DeviationLow = DeviationOfMean(batches.Low, batchesInSample);
    v.DeviationHigh = DeviationOfMean(batches.High, batchesInSample);
    const auto settled = [&](double d, const std::optional<double>& deviation) {
        return batches.Low.size() >= SettlingBatches && std::abs(d - v.Tolerance) > 2 * *deviation;
    };
    v.Settled = settled(*v.DLow, v.DeviationLow) && settled(*v.DHigh, v.DeviationHigh);
    if (*v.Settled)
        v.Validated = *v.DLow <= v.Tolerance && *v.DHigh <= v.Tolerance;
    return v;
}

// Whether the adaptive procedure has settled its verdict: first on the batches' average ends, which
// costs nothing, then on the ends of the whole sample, which the result will state.
bool SettledSoFar(const TGumResult& gum, int32_t digits, const TBatches& batches, double* y, int64_t kept, double p)
{
    const double h = static_cast<double>(batches.Low.size());
    if (!*Judge(gum, digits, {Average(batches.Low), Average(batches.High)}, batches, h).Settled)
        return false;
    return *Judge(gum, digits, SymmetricInterval(y, kept, p), batches, h).Settled;
}

// The sample's memory, refused before it is taken when the system has not that much available.
TSampleMemory TakeSample(const TOrmetaCalc& calc, int64_t trials, const TMonteCarloOptions& options)
{
    const std::optional<uint64_t> available = options.AvailableMemory ? options.AvailableMemory : AvailableMemory();
    if (available && static_cast<uint64_t>(trials) > *available / sizeof(double))
        throw EMonteCarlo(EvaluationFailure(calc, SampleBeyondMemoryText(trials, *available)));
    TSampleMemory sample = AllocateSample(trials);
    if (!sample)
        throw EMonteCarlo(EvaluationFailure(calc, SampleBeyondMemoryText(trials, available.value_or(0))));
    return sample;
}

} // namespace

std::optional<TGumResult> GumResultOf(const TOrmetaCalc& calc)
{
    if (!(calc.CombinedUncertainty > 0) || !std::isfinite(calc.CombinedUncertainty))
        return std::nullopt;
    return TGumResult{calc.Value, calc.CombinedUncertainty, calc.CoverageFactor, calc.EffectiveDof, calc.CoverageMethod};
}

double GumExpanded(const TGumResult& gum)
{
    return gum.CoverageFactor * gum.StdUncertainty;
}

TInterval GumInterval(const TGumResult& gum)
{
    const double expanded = GumExpanded(gum);
    return {gum.Value - expanded, gum.Value + expanded};
}

double NumericalTolerance(double u, int32_t digits)
{
    if (!(u > 0) || !std::isfinite(u))
        return 0;
    int l = static_cast<int>(std::floor(std::log10(u))) - digits + 1;
    if (std::round(u / std::pow(10.0, l)) >= std::pow(10.0, digits))
        ++l;
    return std::pow(10.0, l) / 2;
}

int64_t MinimumTrials(double p)
{
    // The rounding of 1 - p must not add a trial: 100/(1 - 0.99999) is 10^7, not 10^7 + 1.
    const double minimum = std::ceil(100.0 / (1.0 - p) * (1 - 1e-9));
    return minimum < 1e15 ? static_cast<int64_t>(minimum) : static_cast<int64_t>(1e15);
}

TMonteCarloResult RunMonteCarlo(const TOrmetaCalc& calc, const std::optional<TGumResult>& gum,
                                const TMonteCarloOptions& options, TMonteCarloControl* control)
{
    TMonteCarloControl ownControl;
    TMonteCarloControl& shared = control ? *control : ownControl;
    shared.Phase = TMonteCarloPhase::Preparing;
    const double p = calc.ConfidenceLevel;
    const int32_t threads = ThreadCount(options);

    TMonteCarloResult result;
    result.Seed = options.Seed;
    result.CoverageProbability = p;
    result.Gum = gum;
    result.Validation.Digits = options.Digits;
    result.Adaptive = options.Trials <= 0;

    // Refused before anything is allocated: a batch beyond the cap, a sample beyond the memory.
    const int64_t batch = AdaptiveBatch(p);
    if (result.Adaptive && batch > AdaptiveTrialCap)
        throw EMonteCarlo(EvaluationFailure(calc, LevelBeyondCapText(p, batch, AdaptiveTrialCap)));
    const int64_t capacity = result.Adaptive ? AdaptiveTrialCap / batch * batch : options.Trials;
    const TSampleMemory sample = TakeSample(calc, capacity, options);
    double* y = sample.get();
    const TSampledEvaluation model(calc, options.DecimalSeparator, &shared.Cancel);
    TFailures failures(model.Evaluations().size(), 0);
    shared.Phase = TMonteCarloPhase::Drawing;

    int64_t kept = 0; // finite values at the front of y
    TMoments moments;
    TBatches batches;
    double batchesInSample = 0;
    if (!result.Adaptive) {
        moments = DrawTrials(model, options.Seed, 0, options.Trials, y, threads, shared, failures);
        result.Trials = options.Trials;
        kept = TotalFailures(failures) > 0 ? DropFailed(y, 0, options.Trials) : options.Trials;
        // Batches of the adaptive procedure's size, a few of them for the deviations of d.
        batchesInSample = static_cast<double>(kept) / static_cast<double>(batch);
        const int64_t count = std::min<int64_t>(FixedRunBatches, kept / batch);
        if (count >= static_cast<int64_t>(SettlingBatches))
            batches.AddEnds(y, batch, count, p, threads);
    }
    else {
        // JCGM 101 7.9.4: batches until twice the standard deviations of the batch results are within
        // the tolerance of u(y), and further until the verdict on the GUM result is settled.
        bool finished = false;
        while (!finished && result.Trials + batch <= capacity) {
            const int64_t start = kept;
            const int64_t failedBefore = TotalFailures(failures);
            const TMoments part = DrawTrials(model, options.Seed, result.Trials, batch, y + start, threads, shared, failures);
            result.Trials += batch;
            kept = TotalFailures(failures) > failedBefore ? DropFailed(y, start, start + batch) : start + batch;
            if (kept == start) {
                finished = true; // every trial failed: refused below
                break;
            }
            moments.Add(part);
            batches.Mean.push_back(static_cast<double>(part.Mean));
            batches.Uncertainty.push_back(part.StdUncertainty());
            batches.AddEnds(y + start, kept - start, 1, p, 1);
            if (batches.Mean.size() < 2)
                continue;
            const double h = static_cast<double>(batches.Mean.size());
            const double delta = NumericalTolerance(moments.StdUncertainty(), options.Digits);
            const auto within = [&](const std::vector<double>& values) {
                return 2 * *DeviationOfMean(values, h) <= delta;
            };
            const bool stable =
                within(batches.Mean) && within(batches.Uncertainty) && within(batches.Low) && within(batches.High);
            finished = stable && (!gum || SettledSoFar(*gum, options.Digits, batches, y, kept, p));
        }
        result.CapReached = !finished;
        batchesInSample = static_cast<double>(batches.Low.size());
    }
    result.FailedTrials = TotalFailures(failures);
    if (result.FailedTrials > FailedTrialLimit * static_cast<double>(result.Trials) || kept == 0) {
        const auto worst = std::max_element(failures.begin(), failures.end()) - failures.begin();
        throw EMonteCarlo(EvaluationFailure(*model.Evaluations()[static_cast<size_t>(worst)],
                                            FailedTrialsText(result.FailedTrials, result.Trials)));
    }
    if (options.CountWithin)
        result.TrialsWithin = std::count_if(y, y + kept, [&](double v) {
            return v >= options.CountWithin->Low && v <= options.CountWithin->High;
        });
    shared.Phase = TMonteCarloPhase::Summarising;
    result.Sample = SummarizeSample(y, kept, p, moments, threads);
    if (!std::isfinite(result.Sample.Mean) || !std::isfinite(result.Sample.StdUncertainty))
        throw EMonteCarlo(EvaluationFailure(calc, NotFiniteResultText()));
    if (gum)
        result.Validation = Judge(*gum, options.Digits, result.Sample.Symmetric, batches, batchesInSample);
    if (kept < MinimumTrials(p))
        result.Warnings.push_back(TooFewTrialsWarning(calc.OutputName, kept, MinimumTrials(p), p));
    return result;
}

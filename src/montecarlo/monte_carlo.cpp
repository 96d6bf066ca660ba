#include "montecarlo/monte_carlo.h"

#include "engine/engine_messages.h"
#include "montecarlo/sampled_evaluation.h"
#include "text/language.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace {

// Draws trials [first, first + count) of the run into y (NaN for a failed trial), block by block, each
// block from its own stream, on at most the given number of threads.
void DrawTrials(const TSampledEvaluation& model, uint64_t seed, int64_t first, int64_t count, double* y,
                int32_t threads, TMonteCarloControl& control)
{
    const int64_t firstBlock = first / BlockTrials;
    const int64_t blocks = (count + BlockTrials - 1) / BlockTrials;
    std::atomic<int64_t> next{0};
    const auto work = [&] {
        std::vector<uint8_t> failed(BlockTrials);
        for (int64_t b = next++; b < blocks && !control.Cancel; b = next++) {
            const int64_t offset = b * BlockTrials;
            const int32_t size = static_cast<int32_t>(std::min<int64_t>(BlockTrials, count - offset));
            TRandomStream stream(seed, static_cast<uint64_t>(firstBlock + b));
            std::fill(failed.begin(), failed.end(), 0);
            model.Draw(stream, size, y + offset, failed.data());
            for (int32_t i = 0; i < size; ++i)
                if (failed[i])
                    y[offset + i] = NAN;
            control.TrialsDone += size;
        }
    };
    // A thread beyond one per block would only start and find nothing left.
    const int64_t workers = std::min<int64_t>(threads, blocks);
    std::vector<std::jthread> pool;
    for (int64_t t = 1; t < workers; ++t)
        pool.emplace_back(work);
    work();
    pool.clear();
    if (control.Cancel)
        throw EMonteCarloCancelled();
}

// Moves the finite values of y[first..) to its front, in order; returns how many were not finite.
int64_t DropFailed(std::vector<double>& y, size_t first)
{
    const auto end = std::remove_if(y.begin() + static_cast<std::ptrdiff_t>(first), y.end(),
                                    [](double v) { return std::isnan(v); });
    const int64_t failed = y.end() - end;
    y.erase(end, y.end());
    return failed;
}

std::string FailedTrialsText(int64_t failed, int64_t trials)
{
    return Msg("модель не обчислюється у " + std::to_string(failed) + " з " + std::to_string(trials) +
                   " випробувань (більше 0,1 %): результат методу Монте-Карло не надійний.",
               "модель не вычисляется в " + std::to_string(failed) + " из " + std::to_string(trials) +
                   " испытаний (более 0,1 %): результат метода Монте-Карло ненадежен.",
               "the model cannot be evaluated in " + std::to_string(failed) + " of " + std::to_string(trials) +
                   " trials (more than 0.1 %): the Monte Carlo result is not reliable.");
}

// Standard deviation of the mean of the batch values (JCGM 101 7.9.4 f).
double DeviationOfMean(const std::vector<double>& values)
{
    const double h = static_cast<double>(values.size());
    return std::sqrt(MeanAndSquares(values).Squares / (h * (h - 1)));
}

// Running mean and sum of squared deviations of all trials so far (Chan et al.), batch by batch.
struct TRunningMoments {
    double Count = 0;
    double Mean = 0;
    double Squares = 0;

    void Add(double count, double mean, double squares)
    {
        const double total = Count + count;
        const double delta = mean - Mean;
        Mean += delta * count / total;
        Squares += squares + delta * delta * Count * count / total;
        Count = total;
    }
    double StdUncertainty() const { return Count > 1 ? std::sqrt(Squares / (Count - 1)) : 0.0; }
};

struct TBatchStatistics {
    std::vector<double> Mean, Uncertainty, Low, High;
};

int32_t ThreadCount(const TMonteCarloOptions& options)
{
    if (options.Threads > 0)
        return options.Threads;
    return std::max(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
}

void Validate(TMonteCarloResult& result)
{
    result.Validation.Tolerance = NumericalTolerance(result.Sample.StdUncertainty, result.Validation.Digits);
    if (!result.Gum)
        return;
    const TInterval gum = GumInterval(*result.Gum);
    const double dLow = std::abs(gum.Low - result.Sample.Symmetric.Low);
    const double dHigh = std::abs(gum.High - result.Sample.Symmetric.High);
    result.Validation.DLow = dLow;
    result.Validation.DHigh = dHigh;
    result.Validation.Validated = dLow <= result.Validation.Tolerance && dHigh <= result.Validation.Tolerance;
}

} // namespace

std::optional<TGumResult> GumResultOf(const TOrmetaCalc& calc)
{
    if (!(calc.CombinedUncertainty > 0) || !std::isfinite(calc.CombinedUncertainty))
        return std::nullopt;
    return TGumResult{calc.Value, calc.CombinedUncertainty, calc.CoverageFactor, calc.EffectiveDof, calc.CoverageMethod};
}

TInterval GumInterval(const TGumResult& gum)
{
    const double expanded = gum.CoverageFactor * gum.StdUncertainty;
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

TMonteCarloResult RunMonteCarlo(const TOrmetaCalc& calc, const std::optional<TGumResult>& gum,
                                const TMonteCarloOptions& options, TMonteCarloControl* control)
{
    TMonteCarloControl ownControl;
    TMonteCarloControl& shared = control ? *control : ownControl;
    const TSampledEvaluation model(calc, options.DecimalSeparator);
    const double p = calc.ConfidenceLevel;
    const int32_t threads = ThreadCount(options);

    TMonteCarloResult result;
    result.Seed = options.Seed;
    result.CoverageProbability = p;
    result.Gum = gum;
    result.Validation.Digits = options.Digits;
    result.Adaptive = options.Trials <= 0;

    std::vector<double> y;
    if (!result.Adaptive) {
        y.resize(static_cast<size_t>(options.Trials));
        DrawTrials(model, options.Seed, 0, options.Trials, y.data(), threads, shared);
        result.Trials = options.Trials;
        result.FailedTrials = DropFailed(y, 0);
    }
    else {
        // JCGM 101 7.9.4: batches of max(10^4, 100/(1 - p)) trials, here whole blocks, until twice the
        // standard deviations of the batch results are within the tolerance of u(y).
        const double wanted = std::max(1e4, std::ceil(100.0 / (1.0 - p)));
        const int64_t batch = (static_cast<int64_t>(wanted) + BlockTrials - 1) / BlockTrials * BlockTrials;
        TBatchStatistics batches;
        TRunningMoments all;
        std::vector<double> copy;
        while (true) {
            const size_t start = y.size();
            y.resize(start + static_cast<size_t>(batch));
            DrawTrials(model, options.Seed, result.Trials, batch, y.data() + start, threads, shared);
            result.Trials += batch;
            result.FailedTrials += DropFailed(y, start);
            if (y.size() == start)
                break; // every trial failed: refused below
            copy.assign(y.begin() + static_cast<std::ptrdiff_t>(start), y.end());
            const TSampleSummary summary = SummarizeSample(copy, p, false);
            batches.Mean.push_back(summary.Mean);
            batches.Uncertainty.push_back(summary.StdUncertainty);
            batches.Low.push_back(summary.Symmetric.Low);
            batches.High.push_back(summary.Symmetric.High);
            const double n = static_cast<double>(y.size() - start);
            all.Add(n, summary.Mean, summary.StdUncertainty * summary.StdUncertainty * (n - 1));
            if (batches.Mean.size() < 2)
                continue;
            const double delta = NumericalTolerance(all.StdUncertainty(), options.Digits);
            const bool stable = 2 * DeviationOfMean(batches.Mean) <= delta &&
                                2 * DeviationOfMean(batches.Uncertainty) <= delta &&
                                2 * DeviationOfMean(batches.Low) <= delta && 2 * DeviationOfMean(batches.High) <= delta;
            if (stable)
                break;
            if (result.Trials + batch > AdaptiveTrialCap) {
                result.CapReached = true;
                break;
            }
        }
    }
    if (result.FailedTrials > FailedTrialLimit * static_cast<double>(result.Trials) || y.empty())
        throw EMonteCarlo(EvaluationFailure(calc, FailedTrialsText(result.FailedTrials, result.Trials)));
    if (options.CountWithin)
        result.TrialsWithin = std::count_if(y.begin(), y.end(), [&](double v) {
            return v >= options.CountWithin->Low && v <= options.CountWithin->High;
        });
    result.Sample = SummarizeSample(y, p, true);
    Validate(result);
    return result;
}

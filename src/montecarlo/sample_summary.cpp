#include "montecarlo/sample_summary.h"

#include "montecarlo/radix_sort.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>

namespace {

// Values drawn from the sample to place the thresholds of the tails; below eight times as many the
// sample is split by selection alone.
constexpr int64_t SubsampleSize = 16384;
// A tail this long is selected and sorted on a thread of its own.
constexpr int64_t ParallelTail = 20000;

// Moves every value of y[0..n) at or below low to its front and every value at or above high to its
// back, in one pass; returns the sizes of the two groups.
std::pair<int64_t, int64_t> PartitionThree(double* y, int64_t n, double low, double high)
{
    int64_t front = 0;
    int64_t back = n;
    for (int64_t i = 0; i < back;) {
        const double v = y[i];
        if (v <= low) {
            y[i++] = y[front];
            y[front++] = v;
        }
        else if (v >= high) {
            y[i] = y[--back];
            y[back] = v;
        }
        else {
            ++i;
        }
    }
    return {front, n - back};
}

// PartitionThree of y[0..m) with its two halves on two threads. Then the second half's low group is
// swapped with middle values of the first half, and the first half's high group with middle values of
// the second, which brings each group together; where a half has too few middle values for that, the
// whole is partitioned again in one pass.
std::pair<int64_t, int64_t> PartitionThreeOnTwoThreads(double* y, int64_t m, double low, double high)
{
    const int64_t half = m / 2;
    std::pair<int64_t, int64_t> first;
    std::pair<int64_t, int64_t> second;
    {
        const std::jthread worker([&] { second = PartitionThree(y + half, m - half, low, high); });
        first = PartitionThree(y, half, low, high);
    }
    const auto [lowFirst, highFirst] = first;
    const auto [lowSecond, highSecond] = second;
    if (half - lowFirst - highFirst < lowSecond || m - half - highSecond < highFirst)
        return PartitionThree(y, m, low, high);
    std::swap_ranges(y + half, y + half + lowSecond, y + lowFirst);
    std::swap_ranges(y + half - highFirst, y + half, y + m - highSecond - highFirst);
    return {lowFirst + lowSecond, highFirst + highSecond};
}

// Moves every value of y at or below a low threshold to the front and every value at or above a high
// one to the back, the thresholds read off an evenly spaced subsample (the trials are in random order)
// so that each group holds the `tail` extreme values and a few more; on two threads when threads > 1.
// Returns the sizes of the two groups; nullopt when the subsample misjudged (y then holds its values in
// another order).
std::optional<std::pair<int64_t, int64_t>> SplitTails(double* y, int64_t m, int64_t tail, int32_t threads)
{
    if (m < 8 * SubsampleSize)
        return std::nullopt;
    const int64_t stride = m / SubsampleSize;
    std::vector<double> subsample(SubsampleSize);
    for (int64_t k = 0; k < SubsampleSize; ++k)
        subsample[k] = y[k * stride];
    // Six standard deviations of the subsample's count beyond the expected rank.
    const double expected = static_cast<double>(tail) / static_cast<double>(m) * SubsampleSize;
    const auto rank = std::min<int64_t>(SubsampleSize / 2, static_cast<int64_t>(expected + 6 * std::sqrt(expected) + 16));
    std::nth_element(subsample.begin(), subsample.begin() + rank, subsample.end());
    const double low = subsample[rank];
    std::nth_element(subsample.begin(), subsample.end() - 1 - rank, subsample.end());
    const double high = subsample[SubsampleSize - 1 - rank];
    if (!(low < high))
        return std::nullopt;
    const auto [front, back] =
        threads > 1 ? PartitionThreeOnTwoThreads(y, m, low, high) : PartitionThree(y, m, low, high);
    if (front < tail || back < tail)
        return std::nullopt;
    return std::pair{front, back};
}

// Puts the tail smallest values of y at its front and the tail largest at its back, and within them
// the values of ranks low (below m - tail) and high (from m - tail) in place, the groups otherwise in no
// particular order; the low and the high side on separate threads when threads > 1 and the tails are long.
void SeparateTails(double* y, int64_t m, int64_t tail, int64_t low, int64_t high, int32_t threads)
{
    const auto groups = SplitTails(y, m, tail, threads);
    // Without the split, the low group is the whole sample and the high one what it leaves.
    const int64_t lowGroup = groups ? groups->first : m;
    const auto selectLow = [&] {
        std::nth_element(y, y + tail, y + lowGroup);
        std::nth_element(y, y + low, y + tail);
    };
    const auto selectHigh = [&] {
        std::nth_element(y + (groups ? m - groups->second : tail), y + m - tail, y + m);
        std::nth_element(y + m - tail, y + high, y + m);
    };
    if (groups && threads > 1 && tail >= ParallelTail) {
        std::jthread high(selectHigh);
        selectLow();
        return;
    }
    selectLow();
    selectHigh();
}

// Sorts the two tails SeparateTails put apart. The values between them are the sorts' working space,
// each tail's own half of it when the two are sorted on separate threads; where that space is too
// small (p near 0.5) the tails are sorted by comparisons.
void SortTails(double* y, int64_t m, int64_t tail, int32_t threads)
{
    double* middle = y + tail;
    const int64_t room = m - 2 * tail;
    const auto size = static_cast<size_t>(tail);
    if (room >= 2 * tail && threads > 1 && tail >= ParallelTail) {
        std::jthread high([&] { RadixSort(y + m - tail, size, middle + tail); });
        RadixSort(y, size, middle);
        return;
    }
    if (room >= tail) {
        RadixSort(y, size, middle);
        RadixSort(y + m - tail, size, middle);
        return;
    }
    std::sort(y, y + tail);
    std::sort(y + m - tail, y + m);
}

// Counts of the values of y[first, end) in the histogram's bins: low, high and the scale of halves.
std::vector<int64_t> CountBins(const double* y, int64_t first, int64_t end, double low, double high, double scale)
{
    std::vector<int64_t> counts(HistogramBins, 0);
    for (int64_t i = first; i < end; ++i) {
        const double v = y[i];
        if (v >= low && v <= high)
            ++counts[std::min<int64_t>(static_cast<int64_t>((v / 2 - low / 2) * scale), HistogramBins - 1)];
    }
    return counts;
}

// Halves keep the differences of values near the largest double finite. The second half of the
// sample is counted on a thread of its own when threads > 1.
THistogram BuildHistogram(const double* y, int64_t m, double min, double max, TInterval symmetric, int32_t threads)
{
    const double margin = symmetric.High / 2 - symmetric.Low / 2;
    const double low = std::max(min, symmetric.Low - margin);
    const double high = std::min(max, symmetric.High + margin);
    THistogram histogram;
    if (!(high > low)) {
        histogram.Edges = {low, high};
        histogram.Counts = {m};
        return histogram;
    }
    for (int32_t b = 0; b <= HistogramBins; ++b) {
        const double t = static_cast<double>(b) / HistogramBins;
        histogram.Edges.push_back(b == HistogramBins ? high : low * (1 - t) + high * t);
    }
    const double scale = HistogramBins / (high / 2 - low / 2);
    const int64_t half = threads > 1 ? m / 2 : m;
    std::vector<int64_t> second;
    {
        std::jthread counter;
        if (half < m)
            counter = std::jthread([&] { second = CountBins(y, half, m, low, high, scale); });
        histogram.Counts = CountBins(y, 0, half, low, high, scale);
    }
    for (size_t b = 0; b < second.size(); ++b)
        histogram.Counts[b] += second[b];
    return histogram;
}

} // namespace

void TMoments::Add(const TMoments& part)
{
    if (part.Count == 0)
        return;
    const long double total = Count + part.Count;
    const long double delta = part.Mean - Mean;
    Mean += delta * part.Count / total;
    Squares += part.Squares + delta * delta * Count * part.Count / total;
    Count = total;
}

double TMoments::StdUncertainty() const
{
    return Count > 1 ? static_cast<double>(std::sqrt(Squares / (Count - 1))) : 0.0;
}

TMoments MomentsOf(const double* values, size_t count)
{
    if (count == 0)
        return {};
    // Four sums side by side, in double while nothing overflows.
    double sum[4] = {0, 0, 0, 0};
    size_t i = 0;
    for (; i + 4 <= count; i += 4)
        for (size_t k = 0; k < 4; ++k)
            sum[k] += values[i + k];
    for (; i < count; ++i)
        sum[0] += values[i];
    const double n = static_cast<double>(count);
    const double mean = ((sum[0] + sum[1]) + (sum[2] + sum[3])) / n;
    double squares[4] = {0, 0, 0, 0};
    for (i = 0; i + 4 <= count; i += 4)
        for (size_t k = 0; k < 4; ++k)
            squares[k] += (values[i + k] - mean) * (values[i + k] - mean);
    for (; i < count; ++i)
        squares[0] += (values[i] - mean) * (values[i] - mean);
    const double total = (squares[0] + squares[1]) + (squares[2] + squares[3]);
    if (std::isfinite(mean) && std::isfinite(total))
        return {n, mean, total};
    // Values near the largest double: summed again where the sums cannot overflow.
    long double wideSum = 0;
    for (i = 0; i < count; ++i)
        wideSum += values[i];
    const long double wideMean = wideSum / n;
    long double wideSquares = 0;
    for (i = 0; i < count; ++i)
        wideSquares += (values[i] - wideMean) * (values[i] - wideMean);
    return {n, wideMean, wideSquares};
}

int64_t CoveredCount(int64_t m, double p)
{
    const double pm = p * static_cast<double>(m);
    const auto q = std::trunc(pm) == pm ? static_cast<int64_t>(pm) : static_cast<int64_t>(std::floor(pm + 0.5));
    return std::clamp<int64_t>(q, 0, m - 1);
}

namespace {
// [y(r), y(r+q)] with 1-based r, the ranks of JCGM 101 7.7.2.
int64_t SymmetricStart(int64_t m, int64_t q)
{
    const int64_t r = (m - q) % 2 == 0 ? (m - q) / 2 : (m - q + 1) / 2;
    return std::max<int64_t>(r, 1) - 1;
}
} // namespace

TInterval SymmetricInterval(double* y, int64_t m, double p)
{
    const int64_t q = CoveredCount(m, p);
    const int64_t start = SymmetricStart(m, q);
    std::nth_element(y, y + start, y + m);
    const double low = y[start];
    std::nth_element(y + start, y + start + q, y + m);
    return {low, y[start + q]};
}

TInterval SymmetricIntervalNear(const double* y, int64_t m, double p, TInterval near, std::vector<double>& scratch)
{
    const int64_t q = CoveredCount(m, p);
    const int64_t start = SymmetricStart(m, q);
    // A twentieth of the width inside each end: for a batch of 10^4 at p = 0.95 about 390 values where
    // 251 are needed, so that another batch's ends seldom leave one short.
    const double inset = (near.High - near.Low) / 20;
    const double lowEdge = near.Low + inset;
    const double highEdge = near.High - inset;
    scratch.clear();
    for (int64_t i = 0; i < m; ++i)
        if (y[i] <= lowEdge)
            scratch.push_back(y[i]);
    const auto lows = static_cast<int64_t>(scratch.size());
    for (int64_t i = 0; i < m; ++i)
        if (y[i] >= highEdge)
            scratch.push_back(y[i]);
    const int64_t highs = static_cast<int64_t>(scratch.size()) - lows;
    // The values at or below an edge holding more than `start` of them include the start-th smallest
    // and everything below it; likewise at the top.
    if (!(inset >= 0) || lows <= start || highs < m - start - q) {
        scratch.assign(y, y + m);
        return SymmetricInterval(scratch.data(), m, p);
    }
    double* low = scratch.data();
    double* high = low + lows;
    const int64_t highRank = start + q - (m - highs);
    std::nth_element(low, low + start, high);
    std::nth_element(high, high + highRank, high + highs);
    return {low[start], high[highRank]};
}

TSampleSummary SummarizeSample(double* y, int64_t m, double p, const TMoments& moments, int32_t threads)
{
    TSampleSummary summary;
    summary.Mean = static_cast<double>(moments.Mean);
    summary.StdUncertainty = moments.StdUncertainty();
    const int64_t q = CoveredCount(m, p);
    const int64_t tail = m - q; // the lowest tail values and the highest ones hold every candidate end
    const int64_t start = SymmetricStart(m, q);
    const bool apart = tail <= q;
    if (apart) {
        // The symmetric interval's ends and the extremes, from the unsorted tails, place the histogram,
        // which is counted before the values between the tails serve the sorts as working space.
        SeparateTails(y, m, tail, start, start + q, threads);
    }
    else {
        std::sort(y, y + m);
    }
    summary.Symmetric = {y[start], y[start + q]};
    const double min = *std::min_element(y, y + tail);
    const double max = *std::max_element(y + m - tail, y + m);
    summary.Histogram = BuildHistogram(y, m, min, max, summary.Symmetric, threads);
    if (apart)
        SortTails(y, m, tail, threads);
    int64_t best = 0;
    for (int64_t s = 1; s < tail; ++s)
        if (y[s + q] - y[s] < y[best + q] - y[best])
            best = s;
    summary.Shortest = {y[best], y[best + q]};
    return summary;
}

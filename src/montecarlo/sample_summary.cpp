#include "montecarlo/sample_summary.h"

#include <algorithm>
#include <cmath>

namespace {

THistogram BuildHistogram(const std::vector<double>& y, double min, double max, TInterval symmetric)
{
    const double margin = (symmetric.High - symmetric.Low) / 2.0;
    const double low = std::max(min, symmetric.Low - margin);
    const double high = std::min(max, symmetric.High + margin);
    THistogram histogram;
    if (!(high > low)) {
        histogram.Edges = {low, high};
        histogram.Counts = {static_cast<int64_t>(y.size())};
        return histogram;
    }
    const double width = (high - low) / HistogramBins;
    for (int32_t b = 0; b <= HistogramBins; ++b)
        histogram.Edges.push_back(b == HistogramBins ? high : low + b * width);
    histogram.Counts.assign(HistogramBins, 0);
    for (double v : y)
        if (v >= low && v <= high)
            ++histogram.Counts[std::min<int64_t>(static_cast<int64_t>((v - low) / width), HistogramBins - 1)];
    return histogram;
}

} // namespace

TMeanAndSquares MeanAndSquares(const std::vector<double>& values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    const double mean = sum / static_cast<double>(values.size());
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    return {mean, squares};
}

TSampleSummary SummarizeSample(std::vector<double>& y, double p, bool histogram)
{
    TSampleSummary summary;
    const int64_t m = static_cast<int64_t>(y.size());
    const TMeanAndSquares moments = MeanAndSquares(y);
    summary.Mean = moments.Mean;
    summary.StdUncertainty = m > 1 ? std::sqrt(moments.Squares / static_cast<double>(m - 1)) : 0.0;

    // JCGM 101 7.7.2: q = pM when it is whole, otherwise the nearest whole number; the interval
    // [y(r), y(r+q)] with 1-based r.
    const double pm = p * static_cast<double>(m);
    const int64_t q = std::clamp<int64_t>(std::trunc(pm) == pm ? static_cast<int64_t>(pm)
                                                                  : static_cast<int64_t>(std::floor(pm + 0.5)),
                                          0, m - 1);
    const int64_t tail = m - q; // the lowest tail values and the highest ones hold every candidate end
    if (tail <= q) {
        std::nth_element(y.begin(), y.begin() + tail, y.end());
        std::sort(y.begin(), y.begin() + tail);
        std::nth_element(y.begin() + tail, y.begin() + q, y.end());
        std::sort(y.begin() + q, y.end());
    }
    else {
        std::sort(y.begin(), y.end());
    }
    const int64_t r = (m - q) % 2 == 0 ? (m - q) / 2 : (m - q + 1) / 2;
    summary.Symmetric = {y[std::max<int64_t>(r, 1) - 1], y[std::max<int64_t>(r, 1) - 1 + q]};
    int64_t best = 0;
    for (int64_t s = 1; s < tail; ++s)
        if (y[s + q] - y[s] < y[best + q] - y[best])
            best = s;
    summary.Shortest = {y[best], y[best + q]};
    if (histogram)
        summary.Histogram = BuildHistogram(y, y.front(), y.back(), summary.Symmetric);
    return summary;
}

#pragma once
// What JCGM 101 7.6 and 7.7 read off a Monte Carlo sample: estimate, standard uncertainty, the
// probabilistically symmetric and the shortest coverage interval, and a histogram.
#include <cstdint>
#include <vector>

struct TInterval {
    double Low = 0;
    double High = 0;
};

struct THistogram {
    std::vector<double> Edges;   // bins + 1 ascending edges
    std::vector<int64_t> Counts; // values in [Edges[b], Edges[b+1]), the last bin closed
};

struct TSampleSummary {
    double Mean = 0;
    double StdUncertainty = 0;
    TInterval Symmetric;
    TInterval Shortest;
    THistogram Histogram;
};

// The mean of values (at least one) and the sum of their squared deviations from it, each summed in
// the values' order.
struct TMeanAndSquares {
    double Mean = 0;
    double Squares = 0;
};
TMeanAndSquares MeanAndSquares(const std::vector<double>& values);

// Bins of the histogram; it spans the symmetric interval and half its width beyond either end, within
// the sample's range, so that a long tail does not squeeze the picture (values beyond are not counted).
constexpr int32_t HistogramBins = 50;

// Summary of the finite values y (at least one), for coverage probability p in (0, 1). The mean and
// the variance are summed in sample order; y is reordered: only the two tails that hold the interval
// ends are sorted (the whole sample when p < 0.5). histogram: whether to build it.
TSampleSummary SummarizeSample(std::vector<double>& y, double p, bool histogram);

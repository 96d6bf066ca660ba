#pragma once
// What JCGM 101 7.6 and 7.7 read off a Monte Carlo sample: estimate, standard uncertainty, the
// probabilistically symmetric and the shortest coverage interval, and a histogram.
#include <cstddef>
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
    double StdUncertainty = 0; // infinite when the values are too far apart for a double
    TInterval Symmetric;
    TInterval Shortest;
    THistogram Histogram;
};

// Count, mean and sum of squared deviations of finite values. Parts of a sample combine (Chan et al.)
// in a fixed order, so a sample drawn block by block on any number of threads gives the same figures;
// long double keeps the sums from overflowing where the values themselves do not.
struct TMoments {
    long double Count = 0;
    long double Mean = 0;
    long double Squares = 0;

    void Add(const TMoments& part);
    double StdUncertainty() const; // 0 for fewer than two values
};
TMoments MomentsOf(const double* values, size_t count);

// JCGM 101 7.7.2: q = pM when it is whole, otherwise the nearest whole number, at most M - 1.
int64_t CoveredCount(int64_t m, double p);

// Bins of the histogram; it spans the symmetric interval and half its width beyond either end, within
// the sample's range, so that a long tail does not squeeze the picture (values beyond are not counted).
constexpr int32_t HistogramBins = 50;

// The probabilistically symmetric interval of the finite values y[0..m) (m at least one), for coverage
// probability p in (0, 1); y is reordered. Two selections, no sort.
TInterval SymmetricInterval(double* y, int64_t m, double p);

// The same interval of y[0..m), y left as it is: where the values beyond a little inside the ends of a
// nearby interval (another batch's of the same run) hold both ends, only those are selected among,
// which is a few percent of them; otherwise all are. scratch is working space.
TInterval SymmetricIntervalNear(const double* y, int64_t m, double p, TInterval near, std::vector<double>& scratch);

// Summary of the finite values y[0..m) (m at least one) with their moments, for p in (0, 1). y is
// reordered and the values between its two tails are overwritten: only the tails that hold the
// interval ends are sorted (the whole sample when p < 0.5), the two on separate threads when
// threads > 1, as are the two halves of the histogram.
TSampleSummary SummarizeSample(double* y, int64_t m, double p, const TMoments& moments, int32_t threads);

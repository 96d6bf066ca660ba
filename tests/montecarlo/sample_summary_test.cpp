// Coverage intervals read off a sample with only its tails sorted, against the fully sorted sample.
#include "montecarlo/random_stream.h"
#include "montecarlo/sample_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(SampleSummary, SymmetricAndShortestIntervalsOfASkewedSample)
{
    // q = 9 of 11 values at p = 0.8: the symmetric interval keeps the outlier, the shortest drops it.
    std::vector<double> y{5, -100, 1, 2, 3, 4, 6, 7, 8, 9, 10};
    const TSampleSummary summary = SummarizeSample(y.data(), 11, 0.8, MomentsOf(y.data(), y.size()), 1);
    EXPECT_EQ(summary.Symmetric.Low, -100);
    EXPECT_EQ(summary.Symmetric.High, 9);
    EXPECT_EQ(summary.Shortest.Low, 1);
    EXPECT_EQ(summary.Shortest.High, 10);
}

struct TTailCase {
    double P;
    size_t Size;
    double Step; // values rounded to multiples of it (ties), 0 for none
};

// Small samples are split by selection alone; large ones by thresholds read off a subsample, which
// many equal values can defeat, the halves of the sample on two threads, or in one pass where a half
// has too few values between the thresholds (p = 0.5 of 300007). Tails are sorted with the values
// between them as working space, on two threads where that space holds both (p = 0.9 of 300007), by
// comparisons where it holds neither (p = 0.5).
TEST(SampleSummary, TailSortingAgreesWithAFullSort)
{
    const TTailCase cases[] = {{0.5, 10007, 0},   {0.9, 10007, 0},     {0.95, 10007, 0}, {0.9973, 10007, 0},
                               {0.3, 10007, 0},   {0.95, 300007, 0},   {0.9545, 300007, 1},
                               {0.99, 300007, 0.25}, {0.999, 300007, 0}, {0.9, 300007, 0}, {0.5, 300007, 0}};
    for (const TTailCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.P << " " << c.Size << " " << c.Step);
        TRandomStream stream(3, 0);
        std::vector<double> y(c.Size);
        for (double& v : y) {
            v = stream.Normal() * stream.Uniform() + (stream.Uniform() < 0.1 ? 5 : 0);
            if (c.Step > 0)
                v = std::round(v / c.Step) * c.Step;
        }
        const double p = c.P;
        std::vector<double> sorted = y;
        std::sort(sorted.begin(), sorted.end());
        std::vector<double> selected = y;
        const TInterval symmetric = SymmetricInterval(selected.data(), static_cast<int64_t>(y.size()), p);
        const TSampleSummary summary =
            SummarizeSample(y.data(), static_cast<int64_t>(y.size()), p, MomentsOf(y.data(), y.size()), 2);

        const int64_t m = static_cast<int64_t>(sorted.size());
        const int64_t q = static_cast<int64_t>(std::floor(p * m + 0.5));
        const int64_t r = (m - q) % 2 == 0 ? (m - q) / 2 : (m - q + 1) / 2;
        EXPECT_EQ(summary.Symmetric.Low, sorted[r - 1]);
        EXPECT_EQ(summary.Symmetric.High, sorted[r - 1 + q]);
        EXPECT_EQ(symmetric.Low, sorted[r - 1]);
        EXPECT_EQ(symmetric.High, sorted[r - 1 + q]);
        int64_t best = 0;
        for (int64_t s = 1; s + q < m; ++s)
            if (sorted[s + q] - sorted[s] < sorted[best + q] - sorted[best])
                best = s;
        EXPECT_EQ(summary.Shortest.Low, sorted[best]);
        EXPECT_EQ(summary.Shortest.High, sorted[best + q]);

        int64_t counted = 0;
        for (const int64_t count : summary.Histogram.Counts)
            counted += count;
        EXPECT_EQ(counted, std::count_if(sorted.begin(), sorted.end(), [&](double v) {
                      return v >= summary.Histogram.Edges.front() && v <= summary.Histogram.Edges.back();
                  }));
    }
}

struct TNearCase {
    double P;
    TInterval Near;
    double Step; // values rounded to multiples of it (ties), 0 for none
};

// A batch read near another's ends gives the ends a full selection gives: with a good guess, with one
// that leaves either end short (the whole batch then), a guess of no width or upside down, and ties.
TEST(SampleSummary, IntervalReadNearAnotherAgreesWithAFullSelection)
{
    const TNearCase cases[] = {{0.95, {-1.96, 1.96}, 0},  {0.95, {-1.5, 1.96}, 0},  {0.95, {-1.96, 1.5}, 0},
                               {0.95, {0, 0}, 0},         {0.95, {1, -1}, 0},       {0.99, {-2.6, 2.6}, 0.5},
                               {0.5, {-0.67, 0.67}, 0},   {0.95, {-1.96, 1.96}, 100}};
    for (const TNearCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.P << " [" << c.Near.Low << "; " << c.Near.High << "] " << c.Step);
        TRandomStream stream(5, 1);
        std::vector<double> y(10000);
        for (double& v : y) {
            v = stream.Normal();
            if (c.Step > 0)
                v = std::round(v / c.Step) * c.Step;
        }
        const std::vector<double> batch = y;
        std::vector<double> scratch;
        const TInterval near = SymmetricIntervalNear(y.data(), 10000, c.P, c.Near, scratch);
        EXPECT_EQ(y, batch);
        const TInterval full = SymmetricInterval(y.data(), 10000, c.P);
        EXPECT_EQ(near.Low, full.Low);
        EXPECT_EQ(near.High, full.High);
    }
}

} // namespace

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
    const TSampleSummary summary = SummarizeSample(y, 0.8, true);
    EXPECT_EQ(summary.Symmetric.Low, -100);
    EXPECT_EQ(summary.Symmetric.High, 9);
    EXPECT_EQ(summary.Shortest.Low, 1);
    EXPECT_EQ(summary.Shortest.High, 10);
}

TEST(SampleSummary, TailSortingAgreesWithAFullSort)
{
    for (const double p : {0.5, 0.9, 0.95, 0.9973, 0.3}) {
        SCOPED_TRACE(p);
        TRandomStream stream(3, 0);
        std::vector<double> y(10007);
        for (double& v : y)
            v = stream.Normal() * stream.Uniform() + (stream.Uniform() < 0.1 ? 5 : 0);
        std::vector<double> sorted = y;
        std::sort(sorted.begin(), sorted.end());
        const TSampleSummary summary = SummarizeSample(y, p, true);

        const int64_t m = static_cast<int64_t>(sorted.size());
        const int64_t q = static_cast<int64_t>(std::floor(p * m + 0.5));
        const int64_t r = (m - q) % 2 == 0 ? (m - q) / 2 : (m - q + 1) / 2;
        EXPECT_EQ(summary.Symmetric.Low, sorted[r - 1]);
        EXPECT_EQ(summary.Symmetric.High, sorted[r - 1 + q]);
        int64_t best = 0;
        for (int64_t s = 1; s + q < m; ++s)
            if (sorted[s + q] - sorted[s] < sorted[best + q] - sorted[best])
                best = s;
        EXPECT_EQ(summary.Shortest.Low, sorted[best]);
        EXPECT_EQ(summary.Shortest.High, sorted[best + q]);

        int64_t counted = 0;
        for (int64_t c : summary.Histogram.Counts)
            counted += c;
        EXPECT_EQ(counted, std::count_if(sorted.begin(), sorted.end(), [&](double v) {
                      return v >= summary.Histogram.Edges.front() && v <= summary.Histogram.Edges.back();
                  }));
    }
}

} // namespace

// The bitwise sort of the sample's tails against std::sort, on values whose bits order them unlike
// their unsigned reading: negatives, both zeros, subnormals, the extremes of the doubles.
#include "montecarlo/radix_sort.h"
#include "montecarlo/random_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

TEST(RadixSort, OrdersAsTheValuesCompare)
{
    constexpr double Big = std::numeric_limits<double>::max();
    constexpr double Tiny = std::numeric_limits<double>::denorm_min();
    const std::vector<std::vector<double>> cases = {
        {},
        {3.5},
        {2, 1},
        {-1, 1, -2, 2, 0.5, -0.5},
        {0.0, -0.0, Tiny, -Tiny, 1e-310, -1e-310},
        {Big, -Big, 1, -1, Big, -Big},
        {7, 7, 7, 7},                          // one digit shared by all: every pass skipped
        {1.0000000000000002, 1.0, 1.0000000000000004}, // differing in the last bits only
    };
    for (const std::vector<double>& values : cases) {
        std::vector<double> sorted = values;
        std::vector<double> scratch(values.size());
        RadixSort(sorted.data(), sorted.size(), scratch.data());
        std::vector<double> expected = values;
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(sorted.size(), expected.size());
        for (size_t i = 0; i < sorted.size(); ++i)
            EXPECT_EQ(sorted[i], expected[i]) << i; // -0 == +0 either way round
    }
}

TEST(RadixSort, ALargeSampleOfMixedSigns)
{
    TRandomStream stream(11, 0);
    std::vector<double> values(100003);
    for (double& v : values)
        v = stream.Normal() * (stream.Uniform() < 0.5 ? 1e-3 : 1e3);
    std::vector<double> sorted = values;
    std::vector<double> scratch(values.size());
    RadixSort(sorted.data(), sorted.size(), scratch.data());
    std::sort(values.begin(), values.end());
    EXPECT_EQ(sorted, values);
}

} // namespace

// Whole numbers as the user types them: digits only, within the bounds, up to UINT64_MAX exactly.
#include "text/whole_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

struct TWholeCase {
    const char* Text;
    uint64_t Low;
    uint64_t High;
    std::optional<uint64_t> Expected;
};

TEST(WholeNumber, DigitsWithinTheBoundsOnly)
{
    const TWholeCase cases[] = {
        {"0", 0, 10, 0},
        {"10", 0, 10, 10},
        {"11", 0, 10, std::nullopt},
        {"0", 1, 10, std::nullopt},
        {"0007", 1, 10, 7},
        {"18446744073709551615", 0, UINT64_MAX, UINT64_MAX},
        {"18446744073709551616", 0, UINT64_MAX, std::nullopt}, // one past: no wrap to 0
        {"99999999999999999999", 0, UINT64_MAX, std::nullopt},
        {"000000000000000000000000018446744073709551615", 0, UINT64_MAX, UINT64_MAX},
        {"", 0, 10, std::nullopt},
        {" 5", 0, 10, std::nullopt},
        {"5 ", 0, 10, std::nullopt},
        {"+5", 0, 10, std::nullopt},
        {"-0", 0, 10, std::nullopt},
        {"1e3", 0, 10000, std::nullopt},
        {"5.0", 0, 10, std::nullopt},
        {"\xd9\xa5", 0, 10, std::nullopt}, // an Arabic-Indic five
    };
    for (const TWholeCase& c : cases)
        EXPECT_EQ(WholeNumberIn(c.Text, c.Low, c.High), c.Expected) << "«" << c.Text << "»";
}

} // namespace

#include "montecarlo/radix_sort.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

constexpr int Passes = 8;
constexpr uint64_t SignBit = uint64_t{1} << 63;

// The bits of v as a number that orders as the values do: a negative value's bits all flipped, a
// positive one's sign bit set.
uint64_t OrderedKey(double v)
{
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    return (bits & SignBit) ? ~bits : bits | SignBit;
}

size_t Digit(double v, int pass)
{
    return static_cast<size_t>(OrderedKey(v) >> (8 * pass)) & 0xff;
}

} // namespace

void RadixSort(double* values, size_t count, double* scratch)
{
    if (count < 2)
        return;
    // Every pass's counts in one reading of the values.
    std::array<std::array<size_t, 256>, Passes> counts{};
    for (size_t i = 0; i < count; ++i) {
        const uint64_t key = OrderedKey(values[i]);
        for (int pass = 0; pass < Passes; ++pass)
            ++counts[pass][(key >> (8 * pass)) & 0xff];
    }
    double* from = values;
    double* to = scratch;
    for (int pass = 0; pass < Passes; ++pass) {
        std::array<size_t, 256>& next = counts[pass];
        // A digit every value shares (the sign and exponent of a narrow tail) leaves the order as it is.
        if (next[Digit(from[0], pass)] == count)
            continue;
        size_t offset = 0;
        for (size_t& slot : next)
            offset += std::exchange(slot, offset);
        for (size_t i = 0; i < count; ++i) {
            const double v = from[i];
            to[next[Digit(v, pass)]++] = v;
        }
        std::swap(from, to);
    }
    if (from != values)
        std::memcpy(values, from, count * sizeof(double));
}

/*
 * Parses unsigned decimal text into a 64-bit value, refusing empty text, non-digits, overflow and
 * results outside [low, high].
 */
#include "text/whole_number.h"

std::optional<uint64_t> WholeNumberIn(std::string_view text, uint64_t low, uint64_t high)
{
    if (text.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<uint64_t>(c - '0');
        // Checks that value*10+digit fits before computing it, so the product never wraps:
        // 1844674407370955161 followed by 6 is refused, and followed by 5 gives UINT64_MAX.
        if (value > (UINT64_MAX - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

/*
 * Maps record codes to the words used in the text format and back, by a linear search through two
 * fixed tables: one for distributions and one for coverage methods.
 */
#include "model/record_keys.h"

#include "model/records.h"

#include <array>
#include <utility>

namespace {
// Each code and each word appears once, so both directions give one answer;
// DistributionFromKey("none") yields DistNone.
constexpr std::array<std::pair<uint8_t, std::string_view>, 6> Distributions{{
    {DistNone, "none"},
    {DistNormal, "normal"},
    {DistTriangular, "triangular"},
    {DistUShaped, "u-shaped"},
    {DistTrapezoidal, "trapezoidal"},
    {DistUniform, "uniform"},
}};

constexpr std::array<std::pair<uint8_t, std::string_view>, 4> Methods{{
    {MethodAutomatic, "auto"},
    {MethodNormal, "normal"},
    {MethodUniform, "uniform"},
    {MethodStudent, "student"},
}};

template <typename Table>
std::optional<std::string_view> KeyOf(const Table& table, uint8_t code)
{
    for (const auto& [c, key] : table)
        if (c == code)
            return key;
    return std::nullopt;
}

template <typename Table>
std::optional<uint8_t> CodeOf(const Table& table, std::string_view key)
{
    // The match is exact and case-sensitive: "Normal" or " normal" finds nothing.
    for (const auto& [code, k] : table)
        if (k == key)
            return code;
    return std::nullopt;
}
} // namespace

std::string_view DistributionKey(uint8_t code)
{
    // An unknown code falls back to "none", so every distribution has a word; the method lookup
    // returns nullopt instead.
    return KeyOf(Distributions, code).value_or("none");
}

std::optional<uint8_t> DistributionFromKey(std::string_view key)
{
    return CodeOf(Distributions, key);
}

std::optional<std::string_view> MethodKey(uint8_t code)
{
    return KeyOf(Methods, code);
}

std::optional<uint8_t> MethodFromKey(std::string_view key)
{
    return CodeOf(Methods, key);
}

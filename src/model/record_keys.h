#pragma once
// The words that name codes of the records in text outputs and in the text format, so that a
// distribution is called the same everywhere.
#include <cstdint>
#include <optional>
#include <string_view>

// "normal", "triangular", "u-shaped", "trapezoidal", "uniform"; "none" for code 0 and anything unknown.
std::string_view DistributionKey(uint8_t code);
std::optional<uint8_t> DistributionFromKey(std::string_view key);

// "auto", "normal", "uniform", "student"; nullopt for a code no method has.
std::optional<std::string_view> MethodKey(uint8_t code);
std::optional<uint8_t> MethodFromKey(std::string_view key);

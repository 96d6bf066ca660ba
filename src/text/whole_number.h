#pragma once
// Whole numbers typed by the user (a trial count, a seed): decimal digits only, no sign, no spaces.
#include <cstdint>
#include <optional>
#include <string_view>

// The value of text when it is one or more ASCII digits (leading zeros allowed) giving a number in
// [low, high]; nullopt otherwise, also beyond UINT64_MAX.
std::optional<uint64_t> WholeNumberIn(std::string_view text, uint64_t low, uint64_t high);

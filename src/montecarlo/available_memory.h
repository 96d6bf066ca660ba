#pragma once
// How much memory a Monte Carlo sample may take before it is allocated.
#include <cstdint>
#include <optional>

// The memory the system reports available to a new allocation without swapping out other programs
// (MemAvailable of /proc/meminfo); nullopt where the system does not say.
std::optional<uint64_t> AvailableMemory();

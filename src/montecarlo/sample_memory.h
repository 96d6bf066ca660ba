#pragma once
// The memory a Monte Carlo sample is drawn into: taken without being written, so that each page is
// first touched by the thread that draws into it, and in huge pages where the system offers them, so
// that a sample of millions of trials costs a few page faults instead of thousands.
#include <cstdint>
#include <cstdlib>
#include <memory>

struct TFreeSample {
    void operator()(double* values) const { std::free(values); }
};
using TSampleMemory = std::unique_ptr<double[], TFreeSample>;

// Room for trials values; null when the system refuses it.
TSampleMemory AllocateSample(int64_t trials);

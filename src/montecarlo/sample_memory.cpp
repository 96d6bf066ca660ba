#include "montecarlo/sample_memory.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {
constexpr size_t HugePage = size_t{2} << 20;
} // namespace

TSampleMemory AllocateSample(int64_t trials)
{
    const size_t bytes = static_cast<size_t>(trials) * sizeof(double);
    if (bytes < HugePage)
        return TSampleMemory(static_cast<double*>(std::malloc(bytes > 0 ? bytes : 1)));
    // Whole huge pages at a huge page's boundary, so that every page of the sample can be one.
    const size_t whole = (bytes + HugePage - 1) / HugePage * HugePage;
    auto* values = static_cast<double*>(std::aligned_alloc(HugePage, whole));
#ifdef MADV_HUGEPAGE
    // Only a hint: where it is refused, the sample takes ordinary pages.
    if (values)
        madvise(values, whole, MADV_HUGEPAGE);
#endif
    return TSampleMemory(values);
}

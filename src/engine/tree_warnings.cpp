/*
 * Gathers the warnings of an evaluation and, recursively, of every nested one into a single list,
 * parents first.
 */
#include "engine/tree_warnings.h"

namespace {
void Collect(const TOrmetaCalc& calc, TWarnings& into)
{
    into.insert(into.end(), calc.Warnings.begin(), calc.Warnings.end());
    for (const auto& nested : calc.Nested)
        Collect(*nested, into);
}
} // namespace

TWarnings TreeWarnings(const TOrmetaCalc& calc)
{
    TWarnings all;
    Collect(calc, all);
    return all;
}

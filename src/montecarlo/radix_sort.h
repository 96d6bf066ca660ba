#pragma once
// Ascending sort of doubles by their bits, eight bits a pass, in time linear in their number: the tails
// of a Monte Carlo sample are sorted several times faster than by comparisons.
#include <cstddef>

// Sorts values[0..count), which hold no NaN, with scratch[0..count) as working space (its contents are
// lost). -0 sorts before +0.
void RadixSort(double* values, size_t count, double* scratch);

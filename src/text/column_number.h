#pragma once
// A column of readings printed so that its numbers read alike (0.150 beside 0.151).
#include <string>
#include <vector>

// The most decimals FormatForEditing gives any of values; -1 when one of them needs an exponent.
int ColumnDecimals(const std::vector<double>& values);
// value with that many decimals and the regional separator; FormatForEditing's form for -1.
std::string FormatInColumn(double value, int decimals);

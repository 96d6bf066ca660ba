#pragma once
// The sample correlation coefficient of simultaneous observations, as the correlation tab and the
// import of observations compute it.
#include "model/records.h"

#include <optional>

// Of two series of the same length; nothing when they differ in length or either has no spread.
std::optional<double> SampleCorrelation(const TArrDouble& x, const TArrDouble& y);

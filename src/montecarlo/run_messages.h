#pragma once
// What a Monte Carlo run says when it refuses or qualifies its result, in the language of the moment.
#include "model/warning.h"

#include <cstdint>
#include <string>

// More than 0.1 % of the trials failed.
std::string FailedTrialsText(int64_t failed, int64_t trials);
// The adaptive procedure's batch alone, 100/(1 - p) trials, is beyond its cap.
std::string LevelBeyondCapText(double level, int64_t batch, int64_t cap);
// The sample of `trials` values needs more memory than is available.
std::string SampleBeyondMemoryText(int64_t trials, uint64_t available);
// The estimate or the standard uncertainty is not a finite number.
std::string NotFiniteResultText();
// The "mc-trials" warning: `values` values, fewer than `minimum`, for coverage probability p.
TWarning TooFewTrialsWarning(const std::string& evaluation, int64_t values, int64_t minimum, double level);

#pragma once
// The result stated as GUM 7.2.6 asks: "P = (120.040 ± 0.048) Вт, k = 2.00, p = 0.9545", the expanded
// uncertainty rounded half up to two significant digits and the value to the same decimal place.
#include "model/records.h"

#include <string>

// value rounded half away from zero to `decimals` places (negative: to tens, hundreds, …), written
// with that many decimals (none when negative) and a point. Works on the value's 15 significant
// digits, so that 0.0475 rounds to 0.048 although its binary form lies a shade below.
std::string RoundedDecimalText(double value, int decimals);

// The statement of a calculated evaluation with the regional decimal separator.
std::string ResultStatement(const TOrmetaCalc& calc);

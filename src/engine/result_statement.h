#pragma once
// The result stated as GUM 7.2.6 asks: "P = (120.040 ± 0.048) Вт, k = 2.00, p = 0.9545", the expanded
// uncertainty rounded half up to two significant digits and the value to the same decimal place.
#include "model/records.h"
#include "text/uncertainty_digits.h"

#include <string>

// The statement of a calculated evaluation with the regional decimal separator.
std::string ResultStatement(const TOrmetaCalc& calc);

// The statement's rounding, for every place that states the result beside it: number (the value, an
// end of an interval, or expanded itself) to the decimal place of expanded rounded to two significant
// digits, with the regional separator. The display text when expanded is 0 or not finite.
std::string StatedNumber(double number, double expanded);
// The coverage factor as the statement gives it: "2.00".
std::string StatedCoverageFactor(double k);

#pragma once
// The result stated as GUM 7.2.6 asks: "P = (120.040 ± 0.048) Вт, k = 2.00, p = 0.9545", the expanded
// uncertainty rounded half up to two significant digits and the value to the same decimal place.
#include "model/records.h"
#include "text/uncertainty_digits.h"

#include <string>

// The statement of a calculated evaluation with the regional decimal separator.
std::string ResultStatement(const TOrmetaCalc& calc);

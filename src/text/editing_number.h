#pragma once
// Numbers shown for editing (observations, parameters, coefficients): the general form with up to
// 15 significant digits and the regional decimal separator, so that what is typed back is the same number.
#include <string>

std::string FormatForEditing(double value);
// A typed number printed back whole in positional notation, never with an exponent: 0.000004, not
// 4e-06 (a report's reader is no programmer); the regional decimal separator.
std::string PositionalText(double value);

// A number written with a point, the point replaced by the regional decimal separator.
std::string WithRegionalDecimal(std::string text);

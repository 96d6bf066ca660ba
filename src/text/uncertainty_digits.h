#pragma once
// The digits a number earns from its uncertainty (GUM 7.2.6: the uncertainty to two significant
// digits, the value to the same decimal place). The display settings stay the floor: a text is only
// ever given more digits than FormatNumber would show, never fewer.
//
//   FormatBeside(1234567.891, 0.012)  "1234567.891"  (FormatNumber alone: "1.2346E0006")
//   FormatUncertainty(0.000115)       "0.00012"      (FormatNumber alone: "0.0001")
#include "text/number_format.h"

#include <string>

// value rounded half away from zero to `decimals` places (negative: to tens, hundreds, …), written
// with that many decimals (none when negative) and a point. Works on the value's 15 significant
// digits, so that 0.0475 rounds to 0.048 although its binary form lies a shade below.
std::string RoundedDecimalText(double value, int decimals);

// The decimal place of an uncertainty rounded to two significant digits: 0.0416 gives 3 (0.042),
// 0.0996 gives 2 (0.10), 120 gives -1. Positive and finite uncertainties only.
int UncertaintyDecimals(double uncertainty);

// A value printed beside its uncertainty: at least to the uncertainty's decimal place, significant
// trailing zeros kept (10.010). An uncertainty of 0 or one not finite leaves the display text.
std::string FormatBeside(double value, double uncertainty);
std::string FormatBeside(double value, double uncertainty, const TNumberFormat& format,
                         const TRegionalSeparators& separators);

// An uncertainty (or a contribution to one) with at least two significant digits, so that two
// different ones never print as the same text.
std::string FormatUncertainty(double uncertainty);
std::string FormatUncertainty(double uncertainty, const TNumberFormat& format, const TRegionalSeparators& separators);

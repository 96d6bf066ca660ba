#pragma once
// Reading the unit text of an input or an output: SI base and derived units with their prefixes, in
// Latin and in the Cyrillic symbols of Ukrainian and Russian practice (мм, кОм, мг/дм3, °C), products
// («В·А», «Н м», «N*m»), quotients read from the left («m/s^2», «Вт/(м·К)»), powers («K^-1», «мм²»,
// «дм3»), and the dimensionless «%», «‰», «ppm», «1» and the empty text.
#include "units/unit.h"

#include <optional>
#include <string>

// None for a text that is not a unit this program knows («од.», «mm Hg»).
std::optional<TUnit> ParseUnit(const std::string& text);

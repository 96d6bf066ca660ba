#pragma once
// The checks the input editor makes on the parameters of an assumed distribution, shared with every
// other way an input arrives (the text format), so that no path accepts what the editor refuses.
#include <array>
#include <cstdint>

// values: the editor's three fields in screen order for the distribution code. Raises EConvertError
// for a half-width of 0 or less in the centre form, a negative half-width of the trapezoid and a
// negative amplitude.
void CheckTypeBValues(uint8_t code, const std::array<double, 3>& values, bool centreForm);

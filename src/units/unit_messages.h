#pragma once
// The "units" warnings, each in the three languages.
#include "model/warning.h"

#include <string>

// A term as the warnings name it: "`l_s` [мм]".
std::string NamedTerm(const std::string& expression, const std::string& unit);

TWarning UnknownUnitWarning(const std::string& evaluation, const std::string& unit);
// "`l_s` [мм] + `α` [°C⁻¹]": terms of a sum or a difference whose dimensions differ.
TWarning UnlikeTermsWarning(const std::string& evaluation, const std::string& terms);
// The same dimension, units that differ by factor (>= 1, formatted).
TWarning TermFactorWarning(const std::string& evaluation, const std::string& terms, const std::string& factor);
TWarning FunctionArgumentWarning(const std::string& evaluation, const std::string& function, const std::string& term);
// An angle in degrees (or another unit than the radian) given to a trigonometric function; factor: the
// radians in one of its units.
TWarning AngleWarning(const std::string& evaluation, const std::string& function, const std::string& term,
                      const std::string& factor);
TWarning PowerWarning(const std::string& evaluation, const std::string& term, const std::string& exponent);
TWarning ExponentWarning(const std::string& evaluation, const std::string& exponent);
// A temperature in °C (not a difference) in a product, quotient, power or root.
TWarning CelsiusWarning(const std::string& evaluation, const std::string& terms);
TWarning OutputDimensionWarning(const std::string& evaluation, const std::string& model, const std::string& output);
// The model's value must be multiplied by factor to be in the output's unit.
TWarning OutputFactorWarning(const std::string& evaluation, const std::string& model, const std::string& output,
                             const std::string& factor);

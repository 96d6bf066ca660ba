#pragma once
// The estimates and standard uncertainties of the inputs.
#include "model/records.h"

// The mean of the values summed in order; none is 0/0 (EInvalidOp).
double ArithmeticMean(const TArrDouble& values);

// Standard uncertainty of a normal distribution whose interval [first, second] holds probability P.
// A probability outside (0, 1), NaN, or one so near 1 that the integration cannot reach it is refused
// with EConvertError.
double NormalStdUncertainty(double probability, double first, double second);

// The coverage factor that NormalStdUncertainty divides by.
double NormalIntervalFactor(double probability);

// Fill Value and StdUncertainty (and the fitted curve of a calibration input) from the entries.
void ComputeTypeA(TOrmetaTypeA& input);
void ComputeTypeB(TOrmetaTypeB& input);
void ComputeTypeG(TOrmetaTypeG& input);

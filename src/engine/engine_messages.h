#pragma once
// Failure texts of the uncertainty engine, in the language of the moment.
#include "model/records.h"

#include <string>

// "Evaluation «name»: " + reason, so that a failure deep in a tree says where it lies.
std::string EvaluationFailure(const TOrmetaCalc& calc, const std::string& reason);

std::string LevelOutOfRangeText();
std::string StudentLevelTooHighText();
std::string LevelNotReachedText();
std::string NonPositiveDofText();
std::string UnknownMethodText(int code);
std::string ContributionOverflowText(const std::string& inputName);
std::string VarianceOverflowText();
// The standard uncertainty u of the input is below the resolution of its value x in double precision.
std::string UnresolvedUncertaintyText(const std::string& inputName, double x, double u);
// The coefficients cannot hold together: the correlation matrix is not positive semidefinite.
std::string InconsistentCorrelationText();
// The model's output quantity has no name; the same Ukrainian text in Russian, as the program always had it.
std::string MissingOutputNameText();

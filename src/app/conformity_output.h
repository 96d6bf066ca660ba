#pragma once
// The conformity section of `ormeta calc --limits`: the assessment of the calculated evaluation, its text
// lines under the budget, and the "conformity" object of the JSON output.
#include "conformity/conformity.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <optional>
#include <string>

// Assesses the GUM result of calc (and the trials the Monte Carlo run counted within the limits, when it
// ran). A failure goes to err, naming the field, and gives ExitNotCalculable; ExitSuccess otherwise.
int AssessCalculatedConformity(const TConformitySetup& setup, const TOrmetaCalc& calc,
                               const std::optional<TMonteCarloResult>& monteCarlo, std::ostream& err,
                               std::optional<TConformityResult>& result);

void PrintConformityText(const TConformitySetup& setup, const TConformityResult& result, const std::string& unit,
                         std::ostream& out);
nlohmann::json ConformityJson(const TConformitySetup& setup, const TConformityResult& result);

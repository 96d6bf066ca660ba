#pragma once
// The Monte Carlo section of `ormeta calc --mc`: text lines under the budget, or the "monte_carlo"
// object of the JSON output.
#include "montecarlo/monte_carlo.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>

void PrintMonteCarloText(const TMonteCarloResult& result, const std::string& unit, std::ostream& out);
nlohmann::json MonteCarloJson(const TMonteCarloResult& result);

#pragma once
// The optional Monte Carlo page of the report, from its own template "data_report_mc.fr3" beside the
// program, appended after the report of the evaluation: the histogram picture, the table GUM against
// Monte Carlo, the run's figures and the validation sentence, in the language of the moment.
#include "montecarlo/monte_carlo.h"

#include <QString>

#include <string>

class TReport;

inline constexpr char kMonteCarloTemplate[] = "data_report_mc.fr3";

// False when the template is missing or damaged (shown through ShowMessage; no page is appended).
bool AppendMonteCarloPage(TReport& report, const QString& folder, const std::string& outputName,
                          const std::string& unit, const TMonteCarloResult& result);

#pragma once
// The optional Monte Carlo page of the report, from its own template "data_report_mc.fr3" beside the
// program, appended after the report of the evaluation: the histogram chart, the table GUM against
// Monte Carlo, the run's figures and the validation sentence, in the language of the moment.
#include "montecarlo/monte_carlo.h"
#include "text/laboratory_details.h"

#include <QString>

#include <string>

class TReport;

inline constexpr char kMonteCarloTemplate[] = "data_report_mc.fr3";

// False when the template is missing or damaged (shown through ShowMessage; no page is appended).
// The page header as on the other pages: translated, the laboratory, the report's number.
bool AppendMonteCarloPage(TReport& report, const QString& folder, const std::string& outputName,
                          const std::string& unit, const TMonteCarloResult& result,
                          const TLaboratoryDetails& laboratory);
// The same page when the method could not be run: its title and the reason in a sentence.
bool AppendMonteCarloNotRun(TReport& report, const QString& folder, const std::string& outputName,
                            const std::string& reason, const TLaboratoryDetails& laboratory);

#pragma once
// The conformity assessment as labelled lines, in the language of the moment, for every place that shows
// it: the command line's text, the window's panel and the report's page.
#include "conformity/conformity.h"
#include "model/records.h"

#include <string>
#include <utility>
#include <vector>

// "Conformity assessment".
std::string ConformityTitle();

// The limits, the rule with its guard band, the acceptance interval, the Monte Carlo fraction when there is
// one, the specific risk and the global risks when a process is given; numbers through FormatNumber.
std::vector<std::pair<std::string, std::string>> ConformityLines(const TConformitySetup& setup,
                                                                 const TConformityResult& result,
                                                                 const std::string& unit);

// What the rule does, in a sentence: "Guarded acceptance: accepted when ...".
std::string RuleExplanation(TDecisionRule rule);

// The assessment of a calculated evaluation by the settings its record holds; nullopt when it holds none.
// Raises EConformity when they admit no assessment of its result.
std::optional<TConformityResult> AssessEvaluation(const TOrmetaCalc& calc);

// The line under the result statement: empty without settings; the decision ("Conforms (simple
// acceptance): p_c = 99.2 %"), or why there is none.
std::string EvaluationConformityStatement(const TOrmetaCalc& calc);

#pragma once
// What the conformity assessment says to the user, in the language of the moment, and the codes of its
// rules and decisions on the command line and in JSON.
#include "conformity/conformity.h"

#include <optional>
#include <string>

// "simple", "guarded", "guarded-rejection", "non-binary"; and back (nullopt for another text).
std::string RuleCode(TDecisionRule rule);
std::optional<TDecisionRule> RuleFromCode(const std::string& code);
// "conforms", "does-not-conform", "pass", "conditional-pass", "conditional-fail", "fail".
std::string DecisionCode(TDecision decision);

// "simple acceptance", "guarded acceptance", ...
std::string RuleName(TDecisionRule rule);
// "Conforms", "Conditional pass", ...
std::string DecisionName(TDecision decision);
// "Conforms (simple acceptance): p_c = 99.2 %", the number through FormatNumber.
std::string ConformityStatement(TDecisionRule rule, const TConformityResult& result);

// Failures, each naming the field at fault.
std::string NoLimitText();
std::string LimitNotFiniteText();
std::string LimitsOrderText(double lower, double upper);
std::string GuardFactorText(double factor);
std::string NoAcceptanceIntervalText(double guardBand);
std::string ProcessDeviationText(double deviation);
std::string ProcessNotFiniteText();
std::string ZeroUncertaintyText();
std::string NoItemAcceptedText();

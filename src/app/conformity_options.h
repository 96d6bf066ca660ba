#pragma once
// The conformity options of `ormeta calc` and `ormeta report`: --limits LOW,HIGH (one side may be empty),
// --rule, --guard R, --process MEAN,SD. Each sets its part over what the evaluation file stores.
#include "conformity/conformity.h"

#include <optional>
#include <string>

// What the options set; a member left empty keeps what the file stores.
struct TConformityOptions {
    std::optional<TToleranceLimits> Limits;
    std::optional<TDecisionRule> Rule;
    std::optional<double> GuardFactor;
    std::optional<TProcessDistribution> Process;
};

bool IsConformityOption(const std::string& option);
// Applies one option and its value. Raises EUsage for a value that cannot be read.
void TakeConformityOption(const std::string& option, const std::string& value, TConformityOptions& options);
// After the last option: EUsage with the message of CheckConformitySetup when the options give limits that
// cannot be used. Without --limits the check waits for each file's stored limits.
void CheckConformityOptions(const TConformityOptions& options);
// The setup one evaluation is judged by: what it stores, with the options over it; nullopt when neither
// sets anything.
std::optional<TConformitySetup> ConformitySetupOf(const std::optional<TConformitySetup>& stored,
                                                  const TConformityOptions& options);

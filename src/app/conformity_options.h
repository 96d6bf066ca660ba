#pragma once
// The conformity options of `ormeta calc`: --limits LOW,HIGH (one side may be empty), --rule, --guard R,
// --process MEAN,SD.
#include "conformity/conformity.h"

#include <optional>
#include <string>

bool IsConformityOption(const std::string& option);
// Applies one option and its value to setup, creating it at the first. Raises EUsage for a value that
// cannot be read.
void TakeConformityOption(const std::string& option, const std::string& value, std::optional<TConformitySetup>& setup);
// After the last option: EUsage with the message of CheckConformitySetup (no limits, say, when only --rule came).
void CheckConformityOptions(const std::optional<TConformitySetup>& setup);

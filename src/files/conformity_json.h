#pragma once
// The "conformity" object of the text format: the tolerance limits, the rule, the guard factor r and the
// process distribution an evaluation is judged by. An absent limit is an absent member.
#include "conformity/conformity_setup.h"
#include "files/json_field.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

nlohmann::ordered_json ConformityToJson(const TConformitySetup& setup);
// Every value is checked as the assessment would check it; a failure raises EFileFormat with the
// field's path. Members this program does not know are added to unknownKeys.
TConformitySetup ConformityFromJson(const TJsonField& object, std::vector<std::string>& unknownKeys);

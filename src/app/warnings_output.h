#pragma once
// The warnings of a command: the "warnings" list of the JSON output, or lines on standard error.
#include "model/warning.h"

#include <nlohmann/json.hpp>

#include <iosfwd>

// [{"code", "evaluation", "message"}, ...], the message in the language of the run; [] when none.
nlohmann::json WarningsJson(const TWarnings& warnings);

// One line each: "warning: " (in the language of the run) and the message.
void PrintWarnings(const TWarnings& warnings, std::ostream& err);

// The settings file's own warning (see TakeSettingsWarning), once per run, on its line of err.
void PrintSettingsWarning(std::ostream& err);

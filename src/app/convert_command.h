#pragma once
// `ormeta convert IN OUT [--lang uk|ru|en]`: an evaluation file rewritten in the format OUT's extension
// names (.orm or .ormj), without calculating it.
#include <iosfwd>
#include <string>
#include <vector>

int RunConvertCommand(const std::vector<std::string>& args, std::ostream& err);

// The usage lines of convert, for the usage of all commands, and its own help.
std::string ConvertUsageLines();
std::string ConvertUsageText();

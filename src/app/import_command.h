#pragma once
// `ormeta import DATA.csv --columns A,B,... -o OUT.ormj|OUT.orm [--model TEXT] [--output NAME] [--lang uk|ru|en]`:
// a new evaluation whose Type A inputs are columns of simultaneous observations, for scripts.
#include <iosfwd>
#include <string>
#include <vector>

int RunImportCommand(const std::vector<std::string>& args, std::ostream& err);

std::string ImportUsageLines();

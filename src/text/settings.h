#pragma once
// The settings file: an INI file beside the executable (or, for an installed program, in the user's
// configuration folder), opened and closed at every access.
#include <string>
#include <utility>
#include <vector>

// The INI path: the executable's path with its extension replaced by ".INI".
std::string SettingsPathForExecutable(const std::string& executablePath);
// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, otherwise $HOME/.config
// (either argument may be null). Empty when neither is usable.
std::string UserConfigHome(const char* xdgConfigHome, const char* home);
// Beside the executable when the program may keep its settings there (it runs from a folder of its own
// that it can write to); otherwise "ormeta/ormeta.INI" in configHome, in the same format.
std::string ChooseSettingsPath(const std::string& executablePath, bool besideExecutable, const std::string& configHome);
// Where the settings live for this run (set once at start-up; tests point it at a temporary folder).
void SetSettingsFilePath(const std::string& path);
const std::string& SettingsFilePath();

// Reads and writes of one key; a missing or unreadable file yields the default.
int ReadSettingInt(const std::string& section, const std::string& key, int defaultValue);
std::string ReadSettingString(const std::string& section, const std::string& key, const std::string& defaultValue);
// Several keys of one section from one reading of the file; a missing key yields "".
std::vector<std::string> ReadSettingStrings(const std::string& section, const std::vector<std::string>& keys);
// Returns false when the file could not be written; the file's folder is made when missing.
bool WriteSettingInt(const std::string& section, const std::string& key, int value);
bool WriteSettingString(const std::string& section, const std::string& key, const std::string& value);
// Several keys of one section in one rewrite of the file. A key or value that would break the file is
// left out and makes the result false; the others are still written.
bool WriteSettingStrings(const std::string& section, const std::vector<std::pair<std::string, std::string>>& pairs);

// The "OutFormat" section with its defaults.
struct TNumberFormat;
TNumberFormat ReadNumberFormat();

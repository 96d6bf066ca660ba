#pragma once
// The settings file: an INI file beside the executable (or, for an installed program, in the user's
// configuration folder). It is read once, at the first access, and kept; a write reads it afresh,
// changes it and keeps what it wrote. Safe to use from several threads.
#include <string>
#include <utility>
#include <vector>

// The INI path: the executable's path with its extension replaced by ".INI".
std::string SettingsPathForExecutable(const std::string& executablePath);
// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, otherwise $HOME/.config
// (either argument may be null). Empty when neither is usable.
std::string UserConfigHome(const char* xdgConfigHome, const char* home);
// Beside the executable when the program may keep its settings there (it runs from a folder of its own
// that it can write to); otherwise "ormeta/ormeta.INI" in configHome, in the same format; empty when
// there is no such folder either (an installed program never writes beside itself).
std::string ChooseSettingsPath(const std::string& executablePath, bool besideExecutable, const std::string& configHome);
// Where the settings live for this run (set once at start-up; tests point it at a temporary folder).
// An empty path keeps no settings: every read yields its default and every write fails.
void SetSettingsFilePath(const std::string& path);
std::string SettingsFilePath();

// Why this run uses the defaults rather than a settings file, in the current language: the file was
// refused (see TIniFile::Load) or there is no place for one. Given once; empty afterwards and when
// all is well. Reads the file if that has not happened yet.
std::string TakeSettingsWarning();

// Reads and writes of one key; a missing or unreadable file yields the default.
int ReadSettingInt(const std::string& section, const std::string& key, int defaultValue);
std::string ReadSettingString(const std::string& section, const std::string& key, const std::string& defaultValue);
// Several keys of one section from one reading of the file; a missing key yields "".
std::vector<std::string> ReadSettingStrings(const std::string& section, const std::vector<std::string>& keys);
// Returns false when the file could not be written (a refused file is not overwritten); the file's
// folder is made when missing.
bool WriteSettingInt(const std::string& section, const std::string& key, int value);
bool WriteSettingString(const std::string& section, const std::string& key, const std::string& value);
// Several keys of one section in one rewrite of the file. A key or value that would break the file is
// left out and makes the result false; the others are still written.
bool WriteSettingStrings(const std::string& section, const std::vector<std::pair<std::string, std::string>>& pairs);

// The "OutFormat" section with its defaults.
struct TNumberFormat;
TNumberFormat ReadNumberFormat();

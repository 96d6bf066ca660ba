#pragma once
// Where the running program finds its own files. In the build tree (or a folder the program was copied
// to) the report templates and translations lie beside the executable; installed, they lie in
// ../share/ormeta and the settings go to the user's configuration folder.
#include <filesystem>
#include <string>

// The path of the running executable (argv0 made absolute when the system cannot tell).
std::filesystem::path RunningExecutablePath(const char* argv0);
// The folder of the report templates and translations of the executable at executablePath.
std::filesystem::path ProgramDataFolder(const std::filesystem::path& executablePath);
// Points the settings file at its place for the executable: beside it when the program runs from its
// own folder and may write there, else $XDG_CONFIG_HOME/ormeta/ormeta.INI.
void UseProgramSettings(const std::filesystem::path& executablePath);

#pragma once
// The running program's own files, for the windows and the report (a QCoreApplication must exist).
#include <QString>

// The folder of the report templates and translations: beside the executable or ../share/ormeta.
QString ProgramDataFolder();
// Points the settings file at its place for this executable.
void UseProgramSettings();

#pragma once
// The running program's own files, for the windows and the report (a QCoreApplication must exist).
#include <QString>

// The folder of the report templates and translations: beside the executable or ../share/ormeta.
QString ProgramDataFolder();

#pragma once
// The window program and the report command need Qt; they live in a library of their own that is
// loaded only for them, so that `calc`, the usage and the version start without Qt's libraries.
// The library takes the core from this executable (one settings file, one language per run).

enum class TWindowEntry { Window, Report };

// Loads the library beside the executable (the build tree) or in its installed folder and runs the
// entry with the arguments; a library that cannot be loaded is reported on standard error (exit 1).
int RunInWindowLibrary(TWindowEntry entry, int argc, char** argv);

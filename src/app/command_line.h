#pragma once
// The whole program from its arguments: the settings and the language of the run, then the headless
// sub-commands (`calc`, `report`, the usage, the version) or the window. Exit status: 0 success, 1 the
// evaluation cannot be calculated (or the window cannot be opened), 2 wrong arguments, 3 the file
// cannot be read.
int RunCommandLine(int argc, char** argv);
// The arguments ask for a sub-command, the usage or the version rather than the window (which takes an
// evaluation file as its one argument).
bool IsCommandLineRequest(int argc, char** argv);

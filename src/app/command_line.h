#pragma once
// The headless sub-commands of ormeta (`calc`, `report`). Exit status: 0 success, 1 the evaluation
// cannot be calculated, 2 wrong arguments, 3 the file cannot be read.
int RunCommandLine(int argc, char** argv);
// The arguments ask for a sub-command, the usage or the version rather than the window (which takes an
// evaluation file as its one argument).
bool IsCommandLineRequest(int argc, char** argv);

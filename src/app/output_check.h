#pragma once
// A full disk or a closed pipe must not pass for output written: every command checks its standard
// output at the end.
#include <iosfwd>

// Flushes out; ExitSuccess when everything written to it has arrived, else the reason (from errno,
// which the caller clears before writing) on err and ExitNotCalculable.
int FinishOutput(std::ostream& out, std::ostream& err);

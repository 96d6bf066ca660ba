#pragma once
// What is checked before the window program is loaded, so that a wrong argument or a missing display
// is said plainly (exit 2 or 1) instead of Qt ending the process.
#include <string>
#include <vector>

// The arguments without Qt's own options (-platform xcb, -style=fusion, --reverse, ...), which Qt takes
// out of them itself. Raises EUsage for such an option that lacks its value.
std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& args);

// A display the window can open on: DISPLAY or WAYLAND_DISPLAY set, or a platform chosen by
// QT_QPA_PLATFORM or -platform (offscreen, vnc, ...).
bool HasDisplay(const std::vector<std::string>& args);

// "The window cannot be opened: ..." with what to do instead, in the language of the run.
std::string NoDisplayText(const std::string& reason);

// The window program with argv as given (settings and language already read): its arguments and the
// display are checked, then the window library is loaded and run.
int StartWindowProgram(int argc, char** argv);

#pragma once
// Starts the window program once the settings and their language are read (see app/window_start.h):
// the application, the main window, the event loop.
int RunWindowProgram(int argc, char** argv);

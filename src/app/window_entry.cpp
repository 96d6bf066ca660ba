// The entries of the window library (see app/window_library.h); built into that library only.
#include "app/report_command.h"
#include "ui/main/window_program.h"

extern "C" __attribute__((visibility("default"))) int OrmetaWindowMain(int argc, char** argv)
{
    return RunWindowProgram(argc, argv);
}

extern "C" __attribute__((visibility("default"))) int OrmetaReportMain(int argc, char** argv)
{
    return RunReportCommand(argc, argv);
}

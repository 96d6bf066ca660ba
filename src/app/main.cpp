// The ormeta executable: with a sub-command it runs headless, without one it opens the window.
#include "app/command_line.h"
#include "app/command_options.h"
#include "app/report_command.h"
#include "ui/main/window_program.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (!IsCommandLineRequest(argc, argv))
        return RunWindowProgram(argc, argv);
    // The report needs the report engine, which the Qt-free command-line library does not have.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.front() == "report" && !AsksForHelp(args))
        return RunReportCommand(argc, argv);
    return RunCommandLine(argc, argv);
}

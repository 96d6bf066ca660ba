// The ormeta executable: the command line; the window and the report are loaded only when asked for.
#include "app/command_line.h"

int main(int argc, char** argv)
{
    return RunCommandLine(argc, argv);
}

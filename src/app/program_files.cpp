#include "app/program_files.h"

#include "text/settings.h"

#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace {
// Every installation has this template; its presence tells where the program's files are.
constexpr char kMarkerFile[] = "data_report1.fr3";

std::filesystem::path InstalledDataFolder(const std::filesystem::path& executablePath)
{
    return executablePath.parent_path().parent_path() / "share" / "ormeta";
}

bool HasMarker(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_regular_file(folder / kMarkerFile, error);
}
} // namespace

std::filesystem::path RunningExecutablePath(const char* argv0)
{
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        executable = std::filesystem::absolute(argv0, error);
    return executable;
}

std::filesystem::path ProgramDataFolder(const std::filesystem::path& executablePath)
{
    const std::filesystem::path beside = executablePath.parent_path();
    if (!HasMarker(beside) && HasMarker(InstalledDataFolder(executablePath)))
        return InstalledDataFolder(executablePath);
    // Also when neither has them: the messages about missing templates then name this folder.
    return beside;
}

void UseProgramSettings(const std::filesystem::path& executablePath)
{
    // An installed program never writes beside itself, even when run by a user who could (root in /usr/bin).
    const std::filesystem::path folder = executablePath.parent_path();
    const bool beside = ProgramDataFolder(executablePath) == folder && ::access(folder.c_str(), W_OK) == 0;
    SetSettingsFilePath(ChooseSettingsPath(executablePath.string(), beside,
                                           UserConfigHome(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))));
}

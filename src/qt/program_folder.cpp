/*
 * Finds the data folder by giving the executable's path, as Qt reports it, to the core's
 * path-based ProgramDataFolder overload.
 */
#include "qt/program_folder.h"

#include "app/program_files.h"
#include "qt/text_convert.h"

#include <QCoreApplication>

namespace {
std::filesystem::path ExecutablePath()
{
    return ToStd(QCoreApplication::applicationFilePath());
}
} // namespace

QString ProgramDataFolder()
{
    return ToQt(ProgramDataFolder(ExecutablePath()).string());
}

/*
 * Loads the Qt window library at run time and calls one of its two exported entries with the
 * program's own arguments.
 */
#include "app/window_library.h"

#include "app/command_options.h"
#include "app/program_files.h"
#include "text/language.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include <dlfcn.h>

namespace {
constexpr char kLibraryName[] = "ormeta_window.so";

std::filesystem::path LibraryPath(const std::filesystem::path& executable)
{
    const std::filesystem::path beside = executable.parent_path() / kLibraryName;
    std::error_code error;
    // A library beside the executable wins; otherwise the path is relative to the executable's
    // folder, by the compiled-in ORMETA_WINDOW_LIBRARY_FROM_BINDIR.
    if (std::filesystem::exists(beside, error))
        return beside;
    return executable.parent_path() / ORMETA_WINDOW_LIBRARY_FROM_BINDIR / kLibraryName;
}
} // namespace

int RunInWindowLibrary(TWindowEntry entry, int argc, char** argv)
{
    const std::filesystem::path path = LibraryPath(RunningExecutablePath(argv[0]));
    // RTLD_NOW resolves all the library's symbols at load time, so a missing one fails here;
    // RTLD_LOCAL keeps the library's symbols from resolving symbols in later loads.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const char* symbol = entry == TWindowEntry::Window ? "OrmetaWindowMain" : "OrmetaReportMain";
    using TEntry = int (*)(int, char**);
    const auto run = library ? reinterpret_cast<TEntry>(::dlsym(library, symbol)) : nullptr;
    if (!run) {
        // dlerror describes a failed dlopen or dlsym; when it has nothing, the path that was tried
        // is shown instead.
        const char* reason = ::dlerror();
        std::cerr << Msg("Не вдалося завантажити бібліотеку вікон програми: ",
                         "Не удалось загрузить библиотеку окон программы: ",
                         "Cannot load the program's window library: ")
                  << (reason ? reason : path.string()) << '\n';
        return ExitNotCalculable;
    }
    return run(argc, argv);
}

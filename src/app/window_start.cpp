/*
 * Checks a window start before any Qt library is loaded. StartWindowProgram removes Qt's own
 * command-line options and lets WindowFileArgument validate what remains. It prints the settings
 * warning and refuses when no display can be found. Only then does it run the window entry of the
 * library with the unchanged argc and argv, so Qt still sees its options.
 */
#include "app/window_start.h"

#include "app/command_options.h"
#include "app/warnings_output.h"
#include "app/window_library.h"
#include "text/language.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {
// Qt's command-line options (QGuiApplication, QApplication and the X11 platform), written with one
// dash, two, or "=value".
constexpr std::array<std::string_view, 14> kWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin",    "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",  "display",            "geometry",      "style",     "stylesheet",      "name",        "title"};
// These Qt options stand alone and take no value.
constexpr std::array<std::string_view, 5> kFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// A linear search over short lists.
template <size_t N>
bool Among(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (const std::string_view known : names)
        if (known == name)
            return true;
    return false;
}

// The option's name without its dashes and any "=value"; empty for what is not an option.
std::string_view OptionName(std::string_view arg)
{
    // A single character, or anything not starting with a dash, has no name; "--style=fusion" and
    // "-style" both give "style", and "--" gives an empty name.
    if (arg.size() < 2 || arg[0] != '-')
        return {};
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    return arg.substr(0, arg.find('='));
}

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}
} // namespace

std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& args)
{
    std::vector<std::string> left;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view name = OptionName(args[i]);
        // qmljsdebugger is matched by prefix, so any name starting with it is dropped.
        if (Among(kFlags, name) || name.starts_with("qmljsdebugger"))
            continue;
        if (!Among(kWithValue, name)) {
            left.push_back(args[i]);
            continue;
        }
        // When the value was written with "=", the argument is dropped alone; otherwise the next
        // argument is its value and is dropped too, so "-style fusion" removes both.
        if (args[i].find('=') != std::string::npos)
            continue;
        if (i + 1 >= args.size())
            throw EUsage(Msg("Після " + args[i] + " потрібне значення.", "После " + args[i] + " нужно значение.",
                             "Option " + args[i] + " needs a value."));
        ++i;
    }
    return left;
}

bool HasDisplay(const std::vector<std::string>& args)
{
    // A variable set to an empty string does not count; QT_QPA_PLATFORM counts because it chooses
    // the platform Qt will use.
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM"))
        return true;
    for (const std::string& arg : args)
        if (OptionName(arg) == "platform")
            return true;
    return false;
}

std::string NoDisplayText(const std::string& reason)
{
    return Msg("Вікно програми не можна відкрити: " + reason +
                   ".\nБез вікна бюджет виводить «ormeta calc FILE.orm», звіт пише «ormeta report»; «ormeta --help» "
                   "пояснює обидві команди.",
               "Окно программы нельзя открыть: " + reason +
                   ".\nБез окна бюджет выводит «ormeta calc FILE.orm», отчет пишет «ormeta report»; «ormeta --help» "
                   "объясняет обе команды.",
               "The program window cannot be opened: " + reason +
                   ".\nWithout a window, «ormeta calc FILE.orm» prints the budget and «ormeta report» writes the "
                   "report; «ormeta --help» explains both.");
}

int StartWindowProgram(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // Only the check matters here; the file argument it returns is not kept.
        WindowFileArgument(WithoutQtOptions(args));
    }
    catch (const EUsage& usage) {
        std::cerr << usage.what() << "\n\n" << UsageText();
        return ExitUsage;
    }
    PrintSettingsWarning(std::cerr);
    // The original args are tested, since -platform is among the options removed above.
    if (!HasDisplay(args)) {
        std::cerr << NoDisplayText(Msg("немає дисплея (не задано DISPLAY чи WAYLAND_DISPLAY)",
                                       "нет дисплея (не задан DISPLAY или WAYLAND_DISPLAY)",
                                       "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"))
                  << '\n';
        return ExitNotCalculable;
    }
    return RunInWindowLibrary(TWindowEntry::Window, argc, argv);
}

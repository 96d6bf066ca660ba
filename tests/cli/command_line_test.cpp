/*
 * Tests the command-line entry points with sample argument lists: which arguments stay headless,
 * the one evaluation file the window accepts, stripping of Qt options, the version line, and the
 * help text of each command in each language. Two helpers prepend the program name and build a
 * C-style argv from the strings. RunOrmeta runs the whole command line with standard output
 * captured. It then restores the settings path and the Ukrainian language, so each case starts
 * from the same global state.
 */
#include "app/command_line.h"
#include "app/command_options.h"
#include "app/window_start.h"
#include "ormeta_version.h"
#include "text/language.h"
#include "text/settings.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {
struct Printed {
    int Status;
    std::string Out;
};

// Runs the command line as `ormeta ARGS...` with the standard output captured.
Printed RunOrmeta(std::vector<std::string> args)
{
    args.insert(args.begin(), "ormeta");
    // The char pointers point into the strings of the by-value copy args, which lives until the
    // call returns, so argv stays valid for the whole run.
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    // The settings path and the language are process-wide, so they are put back after the run and
    // no later test sees a change made by a --lang or settings option.
    const std::string savedSettings = SettingsFilePath();
    std::ostringstream out;
    // Swapping std::cout's buffer captures everything the command prints to standard output
    // without touching the code under test.
    std::streambuf* saved = std::cout.rdbuf(out.rdbuf());
    const int status = RunCommandLine(static_cast<int>(argv.size()), argv.data());
    std::cout.rdbuf(saved);
    SetSettingsFilePath(savedSettings);
    SetCurrentLanguage(TLanguage::Ukrainian);
    return {status, out.str()};
}

bool IsRequest(std::vector<std::string> args)
{
    args.insert(args.begin(), "ormeta");
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    return IsCommandLineRequest(static_cast<int>(argv.size()), argv.data());
}
} // namespace

// Only the first argument decides the case. A known command word or a help or version flag makes a
// headless request. A file name, or a path that merely ends in "calc", opens the window, and so
// does a Qt option such as -platform.
TEST(CommandLine, SubCommandsUsageAndVersionStayHeadlessAFileOpensTheWindow)
{
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"calc", "a.orm"}, {"report", "a.orm", "-o", "a.pdf"}, {"--help"}, {"-h"}, {"help"}, {"--version"}, {"-v"}})
        EXPECT_TRUE(IsRequest(args)) << args.front();
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"thermometer.orm"}, {"/tmp/calc"}, {"-platform"}})
        EXPECT_FALSE(IsRequest(args)) << (args.empty() ? "(none)" : args.front());
}

// No argument gives an empty string, and one path comes back unchanged. A second file or any
// option is a usage error, thrown as EUsage.
TEST(CommandLine, TheWindowTakesOneEvaluationFile)
{
    EXPECT_EQ(WindowFileArgument({}), "");
    EXPECT_EQ(WindowFileArgument({"/home/ann/thermometer.orm"}), "/home/ann/thermometer.orm");
    for (const auto& args : std::vector<std::vector<std::string>>{{"a.orm", "b.orm"}, {"--json"}, {"a.orm", "-x"}})
        EXPECT_THROW(WindowFileArgument(args), EUsage) << args.back();
}

// Qt takes its own options out of the arguments itself; what it leaves is checked before any window exists.
TEST(CommandLine, QtOptionsAreLeftToQtBeforeTheFileIsChecked)
{
    // Left is the list expected after the Qt options are removed from Args.
    const struct {
        std::vector<std::string> Args;
        std::vector<std::string> Left;
    } cases[] = {
        {{"-platform", "xcb", "a.orm"}, {"a.orm"}},
        {{"--platform", "offscreen"}, {}},
        {{"-style=fusion", "-reverse", "a.orm", "-qmljsdebugger=port:1234"}, {"a.orm"}},
        {{"a.orm", "-display", ":1", "-session", "s"}, {"a.orm"}},
        {{"--lang", "en"}, {"--lang", "en"}},
        {{"-platformx"}, {"-platformx"}},
    };
    // An option taking a value removes the next argument too (-platform xcb, -display :1), and the
    // single-argument "=" form is accepted. Unknown options like --lang, and near-misses like
    // -platformx, are kept.
    for (const auto& c : cases)
        EXPECT_EQ(WithoutQtOptions(c.Args), c.Left) << c.Args.front();
    // A value-taking Qt option at the very end has no value to consume, so it is refused as a
    // usage error.
    for (const char* option : {"-platform", "--style", "-display"})
        EXPECT_THROW(WithoutQtOptions({"a.orm", option}), EUsage) << option;
}

TEST(CommandLine, VersionIsTheProjectVersion)
{
    const Printed version = RunOrmeta({"--version"});
    EXPECT_EQ(version.Status, ExitSuccess);
    EXPECT_EQ(version.Out, std::string("Ormeta ") + kOrmetaVersion + "\n");
}

TEST(CommandLine, EachCommandHasItsHelp)
{
    // Shown lists substrings that must occur in the output, and NotShown lists those that must
    // not, which proves a command's help is not the general one.
    const struct {
        std::vector<std::string> Args;
        std::vector<std::string> Shown;
        std::vector<std::string> NotShown;
    } cases[] = {
        {{"--help"}, {"ormeta [FILE.orm]", "ormeta calc", "ormeta report", "--version"}, {}},
        {{"calc", "--help"}, {"ormeta calc", "--level P", "Код завершення"}, {"ormeta report"}},
        {{"calc", "x.orm", "-h"}, {"ormeta calc"}, {"ormeta report"}},
        {{"report", "--help"}, {"ormeta report", "--no-pareto", "-o OUT"}, {"ormeta calc"}},
        // The help is in the language --lang names, wherever the option stands.
        {{"calc", "--help", "--lang", "ru"}, {"ormeta calc", "Код завершения"}, {"Код завершення"}},
        {{"report", "--lang", "en", "-h"}, {"ormeta report", "Exit status"}, {"Код завершення"}},
        {{"convert", "--help", "--lang", "en"}, {"ormeta convert", "rewrite an evaluation file"}, {"перезаписати"}},
        {{"--help", "--lang", "ru"}, {"Использование:", "ormeta COMMAND --help"}, {"Використання:"}},
    };
    // With no --lang the Ukrainian text is expected, because RunOrmeta resets the language to
    // Ukrainian after every run.
    for (const auto& c : cases) {
        const Printed help = RunOrmeta(c.Args);
        EXPECT_EQ(help.Status, ExitSuccess) << c.Args.front();
        for (const auto& text : c.Shown)
            EXPECT_NE(help.Out.find(text), std::string::npos) << text << "\n" << help.Out;
        for (const auto& text : c.NotShown)
            EXPECT_EQ(help.Out.find(text), std::string::npos) << text << "\n" << help.Out;
    }
}

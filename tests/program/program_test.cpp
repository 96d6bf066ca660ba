// The built executable run as a user runs it, here without any display: every argument line ends with
// the exit status it should, never with an abort, and the commands that show no window say only what is
// theirs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const std::string kProgram = ORMETA_BINARY_DIR "/src/ormeta";
const std::string kThermometer = ORMETA_SOURCE_DIR "/examples/thermometer.orm";

struct TRun {
    int Status = -1; // the exit status, or 128 + the signal that ended the program
    std::string Out;
    std::string Err;
};

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Program : public ::testing::Test {
  protected:
    void SetUp() override
    {
        Folder = fs::temp_directory_path() /
                 ("ormeta_program_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    // No display, no runtime folder: what a server or a CI job offers. extraEnvironment adds to it.
    TRun Run(const std::vector<std::string>& args, const std::string& out = "",
             const std::vector<std::string>& extraEnvironment = {}) const
    {
        std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "HOME=" + Folder.string(), "LANG=C.UTF-8"};
        environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
        std::vector<std::string> line = {kProgram};
        line.insert(line.end(), args.begin(), args.end());
        std::vector<char*> argv, envp;
        for (auto& arg : line)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        for (auto& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        const fs::path outPath = out.empty() ? Folder / "out.txt" : fs::path(out);
        const fs::path errPath = Folder / "err.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        TRun run;
        const int spawned = posix_spawn(&pid, kProgram.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return run;
        int status = 0;
        waitpid(pid, &status, 0);
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (out.empty())
            run.Out = Contents(outPath);
        run.Err = Contents(errPath);
        return run;
    }

    fs::path Folder;
};
} // namespace

TEST_F(Program, EveryArgumentLineEndsWithItsExitStatusWithoutADisplay)
{
    const std::string report = (Folder / "report.pdf").string();
    const struct {
        std::vector<std::string> Args;
        int Status;
        std::vector<std::string> Environment;
    } cases[] = {
        // The window: wrong arguments before anything else, then the display.
        {{}, 1, {}},
        {{"bogus"}, 1, {}},
        {{kThermometer}, 1, {}},
        {{"-style", "fusion", kThermometer}, 1, {}},
        {{"--lang", "en"}, 2, {}},
        {{"--bogus"}, 2, {}},
        {{"a.orm", "b.orm"}, 2, {}},
        {{"-platform"}, 2, {}},
        // A display named but not there, and a platform that cannot start: said, not aborted.
        {{}, 1, {"DISPLAY=:987"}},
        {{kThermometer}, 1, {"QT_QPA_PLATFORM=xcb"}},
        // The commands that show no window.
        {{"--help"}, 0, {}},
        {{"--version"}, 0, {}},
        {{"calc"}, 2, {}},
        {{"calc", kThermometer}, 0, {}},
        {{"calc", kThermometer, kThermometer, "--json"}, 0, {}},
        {{"calc", (Folder / "missing.orm").string()}, 3, {}},
        {{"report", kThermometer}, 2, {}},
        {{"report", "--help"}, 0, {}},
        {{"report", kThermometer, "-o", report}, 0, {}},
        {{"report", kThermometer, "-o", report}, 0, {"DISPLAY=:987"}},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& arg : c.Args)
            line += " " + arg;
        for (const auto& variable : c.Environment)
            line = variable + " ormeta" + line;
        SCOPED_TRACE(line);
        const TRun run = Run(c.Args, "", c.Environment);
        EXPECT_EQ(run.Status, c.Status) << run.Err;
        if (c.Status != 0) {
            EXPECT_FALSE(run.Err.empty());
        }
    }
}

TEST_F(Program, TheReportSaysOnlyWhatIsItsOwn)
{
    const fs::path report = Folder / "report.pdf";
    const TRun run = Run({"report", kThermometer, "-o", report.string()});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_GT(fs::file_size(report), 0u);
}

TEST_F(Program, OutputThatCannotBeWrittenIsAFailure)
{
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"--version"}, {"calc", "--help"}, {"report", "--help"}, {"calc", kThermometer}}) {
        SCOPED_TRACE(args.back());
        const TRun run = Run(args, "/dev/full");
        EXPECT_EQ(run.Status, 1);
        EXPECT_FALSE(run.Err.empty());
    }
}

// `calc` and the usage start without Qt; only the window and the report load it.
TEST_F(Program, TheExecutableNeedsNoWindowLibraries)
{
    const TRun run = Run({}, "", {"LD_TRACE_LOADED_OBJECTS=1"});
    EXPECT_NE(run.Out.find("libc.so"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Out.find("Qt"), std::string::npos) << run.Out;
}

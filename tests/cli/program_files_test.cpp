/*
 * Checks where the program looks for its report templates and where it keeps its settings file.
 * The cases are an executable beside its templates, one installed under bin with templates in
 * share/ormeta, and one with no templates at all. Each test builds a throwaway tree under the temp
 * folder and points XDG_CONFIG_HOME into it. The fixture saves and restores the settings path and
 * that variable, so the process-wide state is unchanged after each test.
 */
#include "app/program_files.h"
#include "text/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A folder with the executable either beside its templates (the build tree) or installed under
// bin/ with the templates in share/ormeta.
class ProgramFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Root = fs::temp_directory_path() / "ormeta_program_files_test";
        fs::remove_all(Root);
        fs::create_directories(Root / "bin");
        SavedSettings = SettingsFilePath();
        // A null variable is stored as an empty string, which TearDown treats as "was unset".
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME"))
            SavedXdg = xdg;
        setenv("XDG_CONFIG_HOME", (Root / "config").c_str(), 1);
    }
    void TearDown() override
    {
        SetSettingsFilePath(SavedSettings);
        if (SavedXdg.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", SavedXdg.c_str(), 1);
        fs::remove_all(Root);
    }
    static void Touch(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        // The file only has to exist, so one character of content is enough.
        std::ofstream(file) << "x";
    }

    fs::path Root;
    // The executable itself is never created; only its folder is used to locate templates and
    // settings.
    fs::path Executable() const { return Root / "bin" / "ormeta"; }

private:
    std::string SavedSettings;
    std::string SavedXdg;
};
} // namespace

TEST_F(ProgramFilesTest, TemplatesBesideTheExecutableComeFirst)
{
    Touch(Root / "bin" / "data_report1.fr3");
    Touch(Root / "share" / "ormeta" / "data_report1.fr3");
    // Templates in both places: the copy beside the executable wins, and the settings file sits in
    // that same folder.
    EXPECT_EQ(ProgramDataFolder(Executable()), Root / "bin");
    UseProgramSettings(Executable());
    EXPECT_EQ(SettingsFilePath(), (Root / "bin" / "ormeta.INI").string());
}

TEST_F(ProgramFilesTest, InstalledProgramUsesShareAndTheUserConfigurationFolder)
{
    // Even though this folder is writable (the tests may run as root, who writes into /usr/bin).
    Touch(Root / "share" / "ormeta" / "data_report1.fr3");
    EXPECT_EQ(ProgramDataFolder(Executable()), Root / "share" / "ormeta");
    UseProgramSettings(Executable());
    EXPECT_EQ(SettingsFilePath(), (Root / "config" / "ormeta" / "ormeta.INI").string());
}

TEST_F(ProgramFilesTest, InstalledProgramWithoutAConfigurationFolderKeepsNoSettings)
{
    Touch(Root / "share" / "ormeta" / "data_report1.fr3");
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    // With neither XDG_CONFIG_HOME nor HOME, no user configuration folder can be derived. HOME is
    // restored right after the call so the remaining checks run with the usual environment.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    UseProgramSettings(Executable());
    if (home)
        setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(SettingsFilePath(), "");
    // With no settings path, writing fails, creates no file beside the executable, and leaves a
    // warning to be taken.
    EXPECT_FALSE(WriteSettingInt("OutFormat", "Format", 1));
    EXPECT_FALSE(fs::exists(Root / "bin" / "ormeta.INI"));
    EXPECT_NE(TakeSettingsWarning(), "");
}

TEST_F(ProgramFilesTest, WithoutTemplatesAnywhereTheExecutableFolderIsNamed)
{
    EXPECT_EQ(ProgramDataFolder(Executable()), Root / "bin");
}

TEST_F(ProgramFilesTest, FolderNotWritableSendsTheSettingsToTheConfigurationFolder)
{
    Touch(Root / "bin" / "data_report1.fr3");
    fs::permissions(Root / "bin", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const bool rootUser = ::geteuid() == 0;
    UseProgramSettings(Executable());
    // Write permission is given back before any skip, so TearDown can still remove the tree.
    fs::permissions(Root / "bin", fs::perms::owner_write, fs::perm_options::add);
    // The effective user ID 0 bypasses folder permissions, so the read-only folder would not force
    // the fallback.
    if (rootUser)
        GTEST_SKIP() << "root may write into any folder";
    EXPECT_EQ(SettingsFilePath(), (Root / "config" / "ormeta" / "ormeta.INI").string());
}

/*
 * Tests the recent-files list in two parts. WithRecentFile is tested as a pure function on a
 * vector. The settings-backed calls are tested through the SettingsFileTest fixture's temporary
 * settings file: remembering and forgetting write the list, and reading builds it back from the
 * File1 to File8 keys.
 */
#include "settings_fixture.h"

#include "text/recent_files.h"

#include <algorithm>

using RecentFilesTest = SettingsFileTest;

TEST(RecentFilesList, NewestFirstOnceAndAtMostEight)
{
    using List = std::vector<std::string>;
    // A new path goes first. A path already listed moves to the front instead of repeating. The
    // list keeps at most eight entries, dropping the oldest.
    EXPECT_EQ(WithRecentFile({}, "/a.orm"), List{"/a.orm"});
    EXPECT_EQ(WithRecentFile({"/a.orm", "/b.orm", "/c.orm"}, "/c.orm"), (List{"/c.orm", "/a.orm", "/b.orm"}));
    const List eight = {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"};
    EXPECT_EQ(WithRecentFile(eight, "/9"), (List{"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}));
    EXPECT_EQ(WithRecentFile(eight, "/8"), (List{"/8", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}));
}

TEST_F(RecentFilesTest, KeptInTheSettingsFile)
{
    EXPECT_TRUE(ReadRecentFiles().empty());
    // After nine entries, m1 has been dropped, and m9 to m2 remain with the newest stored as
    // File1.
    for (int i = 1; i <= 9; ++i)
        ASSERT_TRUE(RememberRecentFile("/work/m" + std::to_string(i) + ".orm"));
    const std::vector<std::string> files = ReadRecentFiles();
    ASSERT_EQ(files.size(), 8u);
    EXPECT_EQ(files.front(), "/work/m9.orm");
    EXPECT_EQ(files.back(), "/work/m2.orm");
    EXPECT_EQ(ReadSettingString("RecentFiles", "File1", ""), "/work/m9.orm");

    // Forgetting m5 moves the later entries up. The freed File8 then reads as empty text, not the
    // "gone" default, so the key remains with an empty value.
    ASSERT_TRUE(ForgetRecentFile("/work/m5.orm"));
    const std::vector<std::string> left = ReadRecentFiles();
    ASSERT_EQ(left.size(), 7u);
    EXPECT_EQ(std::count(left.begin(), left.end(), "/work/m5.orm"), 0);
    EXPECT_EQ(ReadSettingString("RecentFiles", "File8", "gone"), "");
}

TEST_F(RecentFilesTest, GapsAndRepeatsInAHandEditedFileAreSkipped)
{
    // The empty File2, the repeated /a.orm and File9, which lies beyond the eight keys, are all
    // skipped.
    WriteFile("[RecentFiles]\nFile1=/a.orm\nFile2=\nFile3=/b.orm\nFile4=/a.orm\nFile9=/c.orm\n");
    EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{"/a.orm", "/b.orm"}));
}

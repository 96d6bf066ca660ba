/*
 * Tests the settings layer. The file's path is chosen from the executable's place or a user
 * configuration folder. Keys are read and written in INI sections through the SettingsFileTest
 * fixture, which gives each test its own temporary folder. Reads use a copy of the file loaded
 * once; a write starts again from the file on disk, and later reads see what was written. A file
 * that is missing the right kind or size is neither read nor written over, and its warning is
 * handed out once by TakeSettingsWarning.
 */
#include "settings_fixture.h"

#include "text/ini_file.h"
#include "text/number_format.h"

#include <sys/stat.h>

TEST(SettingsPathTest, ReplacesTheExtensionWithIni)
{
    // Only the file name's extension is replaced, so the dot in "my.tools" is left alone. A name
    // with no extension gets ".INI" appended.
    const struct {
        const char* Executable;
        const char* Settings;
    } cases[] = {
        {"/opt/ormeta/ormeta", "/opt/ormeta/ormeta.INI"},
        {"/opt/my.tools/ormeta", "/opt/my.tools/ormeta.INI"},
        {"C:/Program Files/Ormeta/Ormeta.exe", "C:/Program Files/Ormeta/Ormeta.INI"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsPathForExecutable(c.Executable), c.Settings) << c.Executable;
}

TEST(SettingsPathTest, UserConfigHomeFollowsTheBaseDirectoryRule)
{
    // The first argument is used only when it is an absolute path. Otherwise the second argument
    // plus "/.config" is used, and with no usable second argument the result is empty.
    const struct {
        const char* Xdg;
        const char* Home;
        const char* Expected;
    } cases[] = {
        {"/home/ann/cfg", "/home/ann", "/home/ann/cfg"},
        {nullptr, "/home/ann", "/home/ann/.config"},
        {"", "/home/ann", "/home/ann/.config"},
        {"relative/cfg", "/home/ann", "/home/ann/.config"}, // a relative value is to be ignored
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserConfigHome(c.Xdg, c.Home), c.Expected) << (c.Xdg ? c.Xdg : "(unset)");
}

TEST(SettingsPathTest, BesideTheExecutableOrInTheUserConfigurationFolder)
{
    // When the flag is true, the settings file sits beside the executable. When it is false, it
    // sits in an "ormeta" folder under the configuration folder.
    EXPECT_EQ(ChooseSettingsPath("/home/ann/ormeta/ormeta", true, "/home/ann/.config"), "/home/ann/ormeta/ormeta.INI");
    EXPECT_EQ(ChooseSettingsPath("/usr/bin/ormeta", false, "/home/ann/.config"), "/home/ann/.config/ormeta/ormeta.INI");
    // Without any configuration folder an installed program keeps no settings rather than write beside itself.
    EXPECT_EQ(ChooseSettingsPath("/usr/bin/ormeta", false, ""), "");
}

using SettingsTest = SettingsFileTest;

TEST_F(SettingsTest, MissingFileGivesDefaults)
{
    // With no file, every read gives its default, and ReadNumberFormat's defaults are {2, 5, 4}.
    EXPECT_EQ(ReadSettingInt("OutFormat", "Format", 2), 2);
    EXPECT_EQ(ReadSettingString("Language", "Lang", "Ukrainian"), "Ukrainian");
    const TNumberFormat format = ReadNumberFormat();
    EXPECT_EQ(format.Format, 2);
    EXPECT_EQ(format.Precision, 5);
    EXPECT_EQ(format.Digits, 4);
}

TEST_F(SettingsTest, WriteCreatesTheFileAndReadsBack)
{
    EXPECT_TRUE(WriteSettingInt("OutFormat", "Digits", 7));
    EXPECT_TRUE(WriteSettingString("Language", "Lang", "Russian"));
    EXPECT_EQ(ReadSettingInt("OutFormat", "Digits", 4), 7);
    EXPECT_EQ(ReadSettingString("Language", "Lang", "Ukrainian"), "Russian");
    // Sections appear in the order they were first written, separated by a blank line, with LF
    // line ends in a new file.
    EXPECT_EQ(FileContent(), "[OutFormat]\nDigits=7\n\n[Language]\nLang=Russian\n");
}

TEST_F(SettingsTest, WriteMakesTheMissingConfigurationFolder)
{
    // The path lies under two folders that do not exist yet. Reading from it gives the default
    // without creating anything, and the write creates both folders.
    SetSettingsFilePath((Folder / "config" / "ormeta" / "ormeta.INI").string());
    EXPECT_EQ(ReadSettingString("Language", "Lang", "Ukrainian"), "Ukrainian");
    EXPECT_TRUE(WriteSettingString("Language", "Lang", "Russian"));
    EXPECT_EQ(FileContent(), "[Language]\nLang=Russian\n");
}

TEST_F(SettingsTest, WriteKeepsEveryOtherLineAndTheCrLfLineEnds)
{
    // Names match regardless of case. The existing key is rewritten in the given spelling ("FORMAT
    // = 1" becomes "Format=2"). The new key goes at the end of its section, before the blank line.
    // The CRLF ends are kept, and [Other]'s Digits is left untouched.
    WriteFile("; kept comment\r\n[outformat]\r\nFORMAT = 1\r\nPrecision=3\r\n\r\n[Other]\r\nDigits=9\r\n");
    EXPECT_TRUE(WriteSettingInt("OutFormat", "Format", 2));
    EXPECT_TRUE(WriteSettingInt("OutFormat", "Digits", 6));
    EXPECT_EQ(FileContent(),
              "; kept comment\r\n[outformat]\r\nFormat=2\r\nPrecision=3\r\nDigits=6\r\n\r\n[Other]\r\nDigits=9\r\n");
}

TEST_F(SettingsTest, ReadsNamesWithoutRegardToCaseAndTrimsValues)
{
    // A byte-order mark before the first section, names in another case, and spaces around the
    // name and value do not stop the match.
    WriteFile("\xEF\xBB\xBF[OUTFORMAT]\r\n  precision =  8  \r\n[Language]\r\nlang= Russian \r\n");
    EXPECT_EQ(ReadSettingInt("OutFormat", "Precision", 5), 8);
    EXPECT_EQ(ReadSettingString("Language", "Lang", ""), "Russian");
    // A key of another section is not taken.
    EXPECT_EQ(ReadSettingInt("Language", "Precision", 5), 5);
}

TEST_F(SettingsTest, IntegerValuesThatAreNotIntegersGiveTheDefault)
{
    // Only an optional sign followed by digits that fit an int is accepted. 99999999999 is past
    // the int range, so it gives the default, both through the plain read and through
    // ReadNumberFormat.
    const struct {
        const char* Text;
        int Expected;
    } cases[] = {
        {"12", 12}, {"+12", 12}, {"-3", -3}, {"", 4},           {"abc", 4},
        {"1.5", 4}, {"12x", 4},  {"1 2", 4}, {"99999999999", 4}, {"+", 4},
    };
    for (const auto& c : cases) {
        WriteFile(std::string("[OutFormat]\nDigits=") + c.Text + "\n");
        EXPECT_EQ(ReadSettingInt("OutFormat", "Digits", 4), c.Expected) << c.Text;
        EXPECT_EQ(ReadNumberFormat().Digits, c.Expected) << c.Text;
    }
}

TEST_F(SettingsTest, RefusesTextsThatWouldBreakTheFile)
{
    WriteFile("[Language]\nLang=Ukrainian\n");
    // Each text would break the file's layout: a line break in a value, '=' in a key, ']' in a
    // section name, or an empty key. Each write returns false, and the file's content is
    // unchanged.
    EXPECT_FALSE(WriteSettingString("Language", "Lang", "Russian\n[OutFormat]\nFormat=0"));
    EXPECT_FALSE(WriteSettingString("Language", "Lang=x", "Russian"));
    EXPECT_FALSE(WriteSettingString("Lang]uage", "Lang", "Russian"));
    EXPECT_FALSE(WriteSettingString("Language", "", "Russian"));
    EXPECT_EQ(FileContent(), "[Language]\nLang=Ukrainian\n");
}

TEST_F(SettingsTest, SeveralKeysInOneWriteLeaveWhatWritingThemOneByOneLeaves)
{
    using TPairs = std::vector<std::pair<std::string, std::string>>;
    // Compares WriteSettingStrings with a series of single writes started from the same file. Both
    // must give the same result, the same file existence and the same content.
    const struct {
        const char* Content; // nullptr: no file
        TPairs Pairs;
        bool Written;
    } cases[] = {
        {nullptr, {{"File1", "/a.orm"}, {"File2", ""}}, true},
        {"\xEF\xBB\xBF; note\r\n[recentfiles]\r\nFILE2 = /old.orm\r\n\r\n[Other]\r\nx=1\r\n",
         {{"File1", "/a.orm"}, {"File2", "/b.orm"}, {"File3", ""}}, true},
        // A refused value leaves its key out; the others are written.
        {"[RecentFiles]\nFile1=/old.orm\n", {{"File1", "/a\n.orm"}, {"File2", "/b.orm"}}, false},
        // Nothing to set: the file is not rewritten, so its byte-order mark stays.
        {"\xEF\xBB\xBF[RecentFiles]\nFile1=/old.orm\n", {{"File1", "/a\n.orm"}, {"File=2", "/b.orm"}}, false},
        {"\xEF\xBB\xBF[RecentFiles]\nFile1=/old.orm\n", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Content ? c.Content : "no file");
        // Deletes the file and writes the case's content, so that both runs begin alike.
        const auto start = [&] {
            std::filesystem::remove(SettingsFilePath());
            if (c.Content)
                WriteFile(c.Content);
        };
        start();
        bool oneByOne = true;
        for (const auto& [key, value] : c.Pairs)
            oneByOne = WriteSettingString("RecentFiles", key, value) && oneByOne;
        const bool existed = std::filesystem::exists(SettingsFilePath());
        const std::string expected = FileContent();
        start();
        EXPECT_EQ(WriteSettingStrings("RecentFiles", c.Pairs), c.Written);
        EXPECT_EQ(oneByOne, c.Written);
        EXPECT_EQ(std::filesystem::exists(SettingsFilePath()), existed);
        EXPECT_EQ(FileContent(), expected);
    }
}

TEST_F(SettingsTest, ReadsSeveralKeysOfASectionAtOnce)
{
    // Keys match regardless of case and values are trimmed. A key found only in another section
    // gives "". The result follows the order of the names asked for.
    WriteFile("[RecentFiles]\nfile2 = /b.orm \nFile1=/a.orm\n[Other]\nFile3=/c.orm\n");
    EXPECT_EQ(ReadSettingStrings("RecentFiles", {"File1", "File2", "File3"}),
              (std::vector<std::string>{"/a.orm", "/b.orm", ""}));
}

TEST_F(SettingsTest, FailedWriteLeavesTheFileWhole)
{
    WriteFile("[Language]\nLang=Ukrainian\n");
    // With the file made read-only, the write fails. Both the file and the value read afterwards
    // keep the old text.
    std::filesystem::permissions(SettingsFilePath(), std::filesystem::perms::owner_read);
    EXPECT_FALSE(WriteSettingString("Language", "Lang", "Russian"));
    EXPECT_EQ(FileContent(), "[Language]\nLang=Ukrainian\n");
    EXPECT_EQ(ReadSettingString("Language", "Lang", ""), "Ukrainian");
}

TEST_F(SettingsTest, TheFileIsReadOnceAndAgainOnlyAfterTheProgramWritesIt)
{
    // The hand edit made after the first read is not seen. The write of Format reloads the file,
    // so Digits 3 and Precision 9 from that edit appear afterwards.
    WriteFile("[OutFormat]\nDigits=7\n");
    EXPECT_EQ(ReadNumberFormat().Digits, 7);
    // Changed by hand while the program runs: this run keeps what it read.
    std::ofstream(SettingsFilePath(), std::ios::binary) << "[OutFormat]\nDigits=3\nPrecision=9\n";
    EXPECT_EQ(ReadSettingInt("OutFormat", "Digits", 4), 7);
    EXPECT_EQ(ReadNumberFormat().Precision, 5);
    // A write starts from the file as it is now, and what it wrote is what is read afterwards.
    EXPECT_TRUE(WriteSettingInt("OutFormat", "Format", 1));
    const TNumberFormat format = ReadNumberFormat();
    EXPECT_EQ(format.Format, 1);
    EXPECT_EQ(format.Digits, 3);
    EXPECT_EQ(format.Precision, 9);
}

TEST_F(SettingsTest, WriteKeepsALinkAndThePermissions)
{
    namespace fs = std::filesystem;
    // The settings path is a link to a file with owner read and write rights. The write goes
    // through the link. The link stays a link, the rights are kept, and the folder holds exactly
    // two entries, the link and real.INI, with no leftover file.
    const fs::path real = Folder / "real.INI";
    std::ofstream(real) << "[Laboratory]\nName=Lab\n";
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(real, SettingsFilePath());
    EXPECT_TRUE(WriteSettingString("Laboratory", "Customer", "Ann"));
    EXPECT_TRUE(fs::is_symlink(SettingsFilePath()));
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileContent(), "[Laboratory]\nName=Lab\nCustomer=Ann\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 2);
}

// What lies at the settings path decides whether it is read at all; nothing makes the reader wait, nor
// read more than a settings file can hold.
TEST_F(SettingsTest, OnlyAnOrdinaryFileOfSaneSizeIsRead)
{
    namespace fs = std::filesystem;
    // Each case makes something at the path in its own subfolder. A Lang of "Ukrainian", the
    // default, shows that the file was not read. English is set so the warning text can be
    // compared.
    const struct {
        const char* Kind;
        void (*Make)(const fs::path&);
        const char* Lang;     // read from the file
        const char* Warning;  // "" for none
    } cases[] = {
        {"regular", [](const fs::path& p) { std::ofstream(p) << "[Language]\nLang=English\n"; }, "English", ""},
        {"missing", [](const fs::path&) {}, "Ukrainian", ""},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "Ukrainian",
         "it is not a regular file"},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "Ukrainian",
         "it is not a regular file"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "Ukrainian", "it is not a regular file"},
        {"too large",
         [](const fs::path& p) {
             std::ofstream(p) << "[Language]\nLang=English\n";
             // One byte past MaxBytes is refused, while exactly MaxBytes (the text followed by
             // zeros from resize_file) is still read, so the limit includes MaxBytes itself.
             fs::resize_file(p, TIniFile::MaxBytes + 1);
         },
         "Ukrainian", "it is larger than 1 MB"},
        {"just large enough",
         [](const fs::path& p) {
             std::ofstream(p) << "[Language]\nLang=English\n";
             fs::resize_file(p, TIniFile::MaxBytes);
         },
         "English", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        const fs::path path = Folder / c.Kind / "ormeta.INI";
        fs::create_directories(path.parent_path());
        c.Make(path);
        SetSettingsFilePath(path.string());
        SetCurrentLanguage(TLanguage::English);
        EXPECT_EQ(ReadSettingString("Language", "Lang", "Ukrainian"), c.Lang);
        const std::string warning = TakeSettingsWarning();
        // No warning is expected for the ordinary and missing cases. Both can be written, so the
        // write check below is skipped for them.
        if (*c.Warning == '\0') {
            EXPECT_EQ(warning, "");
            continue;
        }
        EXPECT_EQ(warning, "warning: the settings file «" + path.string() + "» was not read: " + c.Warning +
                               "; the defaults are used.");
        EXPECT_EQ(TakeSettingsWarning(), "") << "given once";
        // Nor is it written over: a few keys would take the place of whatever it holds.
        const fs::file_type type = fs::symlink_status(path).type();
        EXPECT_FALSE(WriteSettingString("Language", "Lang", "Russian"));
        EXPECT_EQ(fs::symlink_status(path).type(), type);
    }
}

TEST_F(SettingsTest, WithoutAPlaceForSettingsNoneAreKept)
{
    // An empty path keeps no settings: reads give the defaults, writes return false, and the
    // warning is given once.
    SetSettingsFilePath("");
    SetCurrentLanguage(TLanguage::English);
    EXPECT_EQ(ReadSettingInt("OutFormat", "Format", 2), 2);
    EXPECT_FALSE(WriteSettingInt("OutFormat", "Format", 1));
    EXPECT_NE(TakeSettingsWarning().find("no settings are kept"), std::string::npos);
    EXPECT_EQ(TakeSettingsWarning(), "");
}

TEST_F(SettingsTest, UnwritableLocationReportsFailure)
{
    // A missing folder is made (see above); a file in the way of the folder cannot be.
    std::ofstream(Folder / "a file") << "x";
    // A plain file stands where a folder must be made, so the write fails and the next read still
    // gives the default.
    SetSettingsFilePath((Folder / "a file" / "ormeta.INI").string());
    EXPECT_FALSE(WriteSettingInt("OutFormat", "Format", 1));
    EXPECT_EQ(ReadSettingInt("OutFormat", "Format", 2), 2);
}

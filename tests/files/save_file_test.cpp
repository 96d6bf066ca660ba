/*
 * Exercises saving and loading evaluation files against real folders, streams that fail part-way
 * and unusual file-system states. Each SaveFile test gets a folder named after the test, emptied
 * before it runs and removed after it. ExpectOnly checks that no temporary file is left next to
 * the target. Most tests first save a sample tree and keep its bytes, then cause a save to fail.
 * They check that EFileWrite carries a message in the language LanguageScope chose, and that the
 * old bytes are still in place. WriteToBytes gives the reference bytes that any successful save
 * must reproduce exactly.
 */
#include "sample_trees.h"

#include "files/evaluation_file.h"
#include "model/constructors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <streambuf>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// An output device that takes a fixed number of bytes and then refuses every further one.
class FailingBuffer : public std::streambuf {
  public:
    explicit FailingBuffer(std::size_t capacity) : Capacity(capacity) {}

  protected:
    // No put area is ever set, so every character written goes through overflow. The first
    // Capacity calls accept their character and the next one returns eof, which makes the ostream
    // set badbit. With a capacity of 0 the very first byte is refused.
    int_type overflow(int_type c) override
    {
        // An eof argument is a flush request, not a byte, so it is answered with not_eof and is
        // not counted against the capacity.
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        if (Taken == Capacity)
            return traits_type::eof();
        ++Taken;
        return c;
    }

  private:
    std::size_t Capacity;
    std::size_t Taken = 0;
};

// Reads the file as raw bytes. If the file cannot be opened, the iterator range is empty and the
// result is an empty string rather than an exception.
std::string FileContents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A fresh directory for one test, removed afterwards.
class SaveFile : public testing::Test {
  protected:
    void SetUp() override
    {
        // Naming the folder after the test keeps tests from sharing files, and remove_all first
        // clears anything a run cut short left behind.
        Dir = fs::temp_directory_path() /
              ("ormeta_save_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(Dir);
        fs::create_directories(Dir);
    }
    void TearDown() override { fs::remove_all(Dir); }

    // The directory holds exactly these names (no temporary left behind).
    void ExpectOnly(std::initializer_list<const char*> names) const
    {
        std::set<std::string> present;
        // Only the top level is listed, so a stray temporary file beside the target shows up as an
        // extra name and fails the comparison.
        for (const auto& entry : fs::directory_iterator(Dir))
            present.insert(entry.path().filename().string());
        EXPECT_EQ(present, std::set<std::string>(names.begin(), names.end()));
    }

    fs::path Dir;
};

} // namespace

TEST(WriteEvaluation, DeviceFailingPartWayRaisesEFileWrite)
{
    const auto tree = SampleTree("M", 1);
    const std::size_t size = WriteToBytes(*tree).size();
    // Capacities 0, 7, 14 and so on below the full size each cut the output somewhere inside the
    // file, and every cut must raise EFileWrite. Exactly the full size must succeed, so the writer
    // neither reports success on a partial write nor needs more bytes than it produces.
    for (std::size_t capacity = 0; capacity < size; capacity += 7) {
        FailingBuffer buffer(capacity);
        std::ostream out(&buffer);
        EXPECT_THROW(WriteEvaluation(*tree, out), EFileWrite) << capacity;
    }
    FailingBuffer enough(size);
    std::ostream out(&enough);
    EXPECT_NO_THROW(WriteEvaluation(*tree, out));
}

TEST_F(SaveFile, SavedFileLoadsBackAndReplacesTheOldOne)
{
    const std::string path = (Dir / "m.orm").string();
    // A smaller, older evaluation already sits at the path. Comparing the file with WriteToBytes
    // afterwards shows it was fully replaced, with no old tail left after the new bytes.
    SaveEvaluationToFile(*CreateCalc("", "old", ""), path);
    const auto tree = SampleTree("M", 2);
    SaveEvaluationToFile(*tree, path);
    EXPECT_EQ(FileContents(path), WriteToBytes(*tree));
    ExpectSameTree(*tree, *LoadEvaluationFromFile(path));
    ExpectOnly({"m.orm"});
}

TEST_F(SaveFile, TextWithoutAWindows1251ByteLeavesTheOldFileUntouched)
{
    const std::string path = (Dir / "m.orm").string();
    SaveEvaluationToFile(*SampleTree("M", 0), path);
    const std::string before = FileContents(path);

    auto tree = SampleTree("M", 1);
    // The character ≤ has no byte in Windows-1251, so this unit cannot be encoded. The expected
    // message names the quantity as M1_T.
    tree->Nested[0]->TypeB[1]->Unit = "µm ≤ 5";
    const LanguageScope ukrainian(TLanguage::Ukrainian);
    try {
        SaveEvaluationToFile(*tree, path);
        ADD_FAILURE() << "saved";
    }
    catch (const EFileWrite& error) {
        EXPECT_STREQ(error.what(), "Поле «одиниця вимірювання» величини «M1_T» містить символ, якого немає в "
                                   "кодуванні Windows-1251; файл не записано");
    }
    // The refusal must happen before the old file is touched, and ExpectOnly shows that no
    // temporary file was left behind.
    EXPECT_EQ(FileContents(path), before);
    ExpectOnly({"m.orm"});
}

TEST_F(SaveFile, UnwritablePlacesRaiseEFileWriteWithTheReason)
{
    // Tests may run as root, where permissions do not bite: a missing folder and a folder in the
    // target's place fail for everyone.
    fs::create_directory(Dir / "taken.orm");
    fs::create_directory(Dir / "taken.orm" / "inside");
    struct Case {
        fs::path Path;
        const char* Ukrainian;
        const char* Russian;
    };
    // In the second case a folder stands where the file should go. Its empty reason is found in
    // any message, so for that case only the common prefix with the quoted path is checked.
    const Case cases[] = {
        {Dir / "missing" / "m.orm", "файл або папку не знайдено", "файл или папка не найдены"},
        {Dir / "taken.orm", "", ""}, // the system's reason varies (a folder, or a folder that is not empty)
    };
    const auto tree = SampleTree("M", 0);
    for (const auto& c : cases) {
        for (const bool ukrainian : {true, false}) {
            const LanguageScope language(ukrainian ? TLanguage::Ukrainian : TLanguage::Russian);
            try {
                SaveEvaluationToFile(*tree, c.Path.string());
                ADD_FAILURE() << c.Path;
            }
            catch (const EFileWrite& error) {
                const std::string message = error.what();
                const std::string start = ukrainian ? "Не вдалося зберегти файл «" : "Не удалось сохранить файл «";
                // rfind starting at position 0 acts as a starts-with test: it returns 0 only when
                // the message begins with the prefix followed by the quoted path.
                EXPECT_EQ(message.rfind(start + c.Path.string() + "»: ", 0), 0u) << message;
                EXPECT_NE(message.find(ukrainian ? c.Ukrainian : c.Russian), std::string::npos) << message;
            }
        }
    }
    // The folder in the target's place, and its contents, must survive both failed attempts.
    EXPECT_TRUE(fs::is_directory(Dir / "taken.orm" / "inside"));
    ExpectOnly({"taken.orm"});
}

namespace {
// Makes a folder refuse new entries while the files in it stay writable: no write permission for an
// ordinary user, the immutable flag for root, whom permissions do not stop. False when it cannot.
bool RefuseNewEntries(const fs::path& folder, bool refuse)
{
    // An ordinary user loses write permission on the folder, while the files inside keep their own
    // permissions and stay writable. Undoing this restores owner_all.
    if (geteuid() != 0) {
        fs::permissions(folder, refuse ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
        return true;
    }
    // Root ignores permissions, so the immutable attribute is changed through ioctl instead. If
    // opening fails or either ioctl fails, the function returns false and the caller can skip the
    // test.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Only the immutable bit is switched; every other flag that was read is written back
        // unchanged.
        flags = refuse ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(descriptor);
    return done;
}
} // namespace

TEST_F(SaveFile, FolderRefusingTheTemporaryFileIsNamedAndTheFileStays)
{
    const fs::path folder = Dir / "locked";
    fs::create_directory(folder);
    const fs::path path = folder / "m.orm";
    SaveEvaluationToFile(*SampleTree("Old", 0), path.string());
    const std::string before = FileContents(path);
    // The old file is saved before the folder is locked. File systems that cannot lock a folder
    // skip the test instead of failing it.
    if (!RefuseNewEntries(folder, true))
        GTEST_SKIP() << "this file system cannot make a folder refuse new files";
    for (const bool ukrainian : {true, false}) {
        const LanguageScope language(ukrainian ? TLanguage::Ukrainian : TLanguage::Russian);
        try {
            SaveEvaluationToFile(*SampleTree("New", 0), path.string());
            ADD_FAILURE() << "saved into a folder that takes no new file";
        }
        catch (const EFileWrite& error) {
            const std::string expected =
                (ukrainian ? "Не вдалося зберегти файл «" + path.string() + "»: у папці «" + folder.string() +
                                 "» не можна створити тимчасовий файл (немає дозволу)."
                           : "Не удалось сохранить файл «" + path.string() + "»: в папке «" + folder.string() +
                                 "» нельзя создать временный файл (нет разрешения).");
            // Only the start of the message is compared, so extra text after the expected sentence
            // is allowed.
            EXPECT_EQ(std::string(error.what()).rfind(expected, 0), 0u) << error.what();
        }
    }
    // The folder must be unlocked again, otherwise TearDown could not remove it.
    ASSERT_TRUE(RefuseNewEntries(folder, false));
    EXPECT_EQ(FileContents(path), before);
}

TEST_F(SaveFile, KeepsPermissionsLinksAndRemovesLeftTemporaryFiles)
{
    const fs::path real = Dir / "real.orm";
    SaveEvaluationToFile(*SampleTree("M", 0), real.string());
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The link target is relative, so it is resolved against Dir.
    fs::create_symlink("real.orm", Dir / "link.orm");
    // What a save killed before its rename leaves, and names that only look alike.
    for (const char* name : {".real.orm.123456789.tmp", ".real.orm.x1.tmp", ".other.orm.1.tmp"})
        std::ofstream(Dir / name) << "left";

    // Of the three leftovers, only the one with digits between the target's name and .tmp matches
    // this target's temporary-file pattern and must be removed. The x1 name and the name for
    // another file must stay, as ExpectOnly below lists.
    const auto tree = SampleTree("M", 1);
    // Saving through the link must write real.orm while keeping the link itself and real.orm's
    // narrowed permissions.
    SaveEvaluationToFile(*tree, (Dir / "link.orm").string());
    EXPECT_TRUE(fs::is_symlink(Dir / "link.orm"));
    EXPECT_EQ(fs::read_symlink(Dir / "link.orm"), "real.orm");
    EXPECT_EQ(FileContents(real), WriteToBytes(*tree));
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ExpectOnly({"real.orm", "link.orm", ".real.orm.x1.tmp", ".other.orm.1.tmp"});
}

// A link is written through to the file it names, also one that names no file yet.
TEST_F(SaveFile, LinksStayLinksWhetherTheirTargetExistsOrNot)
{
    const struct {
        const char* Kind;
        std::vector<std::pair<const char*, const char*>> Links; // name, target; the first is saved to
        const char* Written;
        bool Existed;
    } cases[] = {
        {"to a file", {{"link.orm", "real.orm"}}, "real.orm", true},
        {"dangling", {{"link.orm", "new.orm"}}, "new.orm", false},
        {"dangling, into a folder", {{"link.orm", "sub/new.orm"}}, "sub/new.orm", false},
        {"chain, dangling at its end", {{"link.orm", "middle.orm"}, {"middle.orm", "new.orm"}}, "new.orm", false},
    };
    // Each case starts from a fresh folder holding sub and real.orm, so links left by one case
    // cannot affect the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        fs::remove_all(Dir);
        fs::create_directories(Dir / "sub");
        SaveEvaluationToFile(*SampleTree("M", 0), (Dir / "real.orm").string());
        for (const auto& [name, target] : c.Links)
            fs::create_symlink(target, Dir / name);
        // Checks the starting state: only in the first case does the written target exist before
        // the save.
        EXPECT_EQ(fs::exists(Dir / c.Written), c.Existed);
        const auto tree = SampleTree("M", 1);
        SaveEvaluationToFile(*tree, (Dir / c.Links.front().first).string());
        for (const auto& [name, target] : c.Links) {
            EXPECT_TRUE(fs::is_symlink(Dir / name)) << name;
            EXPECT_EQ(fs::read_symlink(Dir / name), target);
        }
        EXPECT_EQ(FileContents(Dir / c.Written), WriteToBytes(*tree));
    }
    // A loop of links names no file at all.
    fs::create_symlink("loop2.orm", Dir / "loop1.orm");
    // loop1 and loop2 name each other, so resolving them never reaches a file and the save must
    // raise EFileWrite.
    fs::create_symlink("loop1.orm", Dir / "loop2.orm");
    EXPECT_THROW(SaveEvaluationToFile(*SampleTree("M", 1), (Dir / "loop1.orm").string()), EFileWrite);
}

TEST_F(SaveFile, ReadOnlyFileIsRefusedAndKept)
{
    const fs::path path = Dir / "m.orm";
    SaveEvaluationToFile(*SampleTree("M", 0), path.string());
    const std::string before = FileContents(path);
    // Read-only for everyone. A rename would still replace the file, because that depends only on
    // the folder's permissions, so the save has to check and refuse on its own.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (const bool ukrainian : {true, false}) {
        const LanguageScope language(ukrainian ? TLanguage::Ukrainian : TLanguage::Russian);
        try {
            SaveEvaluationToFile(*SampleTree("M", 1), path.string());
            ADD_FAILURE() << "saved";
        }
        catch (const EFileWrite& error) {
            EXPECT_NE(std::string(error.what()).find(ukrainian ? "файл доступний лише для читання"
                                                               : "файл доступен только для чтения"),
                      std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(FileContents(path), before);
    ExpectOnly({"m.orm"});
}

// A disk that fills up during the save: a small tmpfs where the system lets the test mount one.
TEST_F(SaveFile, FullDiskLeavesTheOldFileAndNoTemporary)
{
    const fs::path disk = Dir / "disk";
    fs::create_directory(disk);
    // Mounting needs privileges. A non-zero status from the shell command leads to a skip.
    if (std::system(("mount -t tmpfs -o size=64k tmpfs '" + disk.string() + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const fs::path path = disk / "m.orm";
    SaveEvaluationToFile(*SampleTree("M", 0), path.string());
    const std::string before = FileContents(path);
    // Fills the 64 KiB disk up to 60 KiB, counting the old file, which leaves about 4 KiB free.
    // The 16 KiB description makes the new file larger than that.
    std::ofstream(disk / "filler", std::ios::binary) << std::string(60 * 1024 - before.size(), 'x');
    auto big = SampleTree("M", 1);
    big->Description = std::string(16 * 1024, 'd');
    const LanguageScope ukrainian(TLanguage::Ukrainian);
    try {
        SaveEvaluationToFile(*big, path.string());
        ADD_FAILURE() << "saved";
    }
    catch (const EFileWrite& error) {
        EXPECT_NE(std::string(error.what()).find("диск заповнений"), std::string::npos) << error.what();
    }
    EXPECT_EQ(FileContents(path), before);
    // The disk is a subfolder of Dir, so it is listed here directly instead of through ExpectOnly.
    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(disk))
        present.insert(entry.path().filename().string());
    EXPECT_EQ(present, (std::set<std::string>{"m.orm", "filler"}));
    // Runs even when an expectation above failed, since EXPECT does not stop the test, so TearDown
    // can remove the folder.
    std::system(("umount '" + disk.string() + "'").c_str());
}

TEST_F(SaveFile, WhatCannotBeAnEvaluationFileIsRefusedBeforeReading)
{
    // Opening a FIFO for reading waits for a writer, so the loader has to refuse a non-regular
    // file before opening it to read, or the test would hang.
    ASSERT_EQ(mkfifo((Dir / "pipe").c_str(), 0600), 0);
    std::ofstream(Dir / "huge.orm").close();
    // One byte over the limit, which the expected message names as 256 MB.
    fs::resize_file(Dir / "huge.orm", MaxEvaluationFileSize + 1); // sparse: no disk space taken
    struct Case {
        fs::path Path;
        const char* Reason;
    };
    const Case cases[] = {
        {Dir / "pipe", "це не звичайний файл"},
        {"/dev/zero", "це не звичайний файл"},
        {Dir / "huge.orm", "файл більший за 256 МБ"},
    };
    const LanguageScope ukrainian(TLanguage::Ukrainian);
    for (const auto& c : cases) {
        try {
            LoadEvaluationFromFile(c.Path.string());
            ADD_FAILURE() << c.Path;
        }
        catch (const EFileFormat& error) {
            EXPECT_NE(std::string(error.what()).find(c.Reason), std::string::npos) << error.what();
        }
    }
}

TEST_F(SaveFile, MissingFileOrFolderFailsToLoadWithEFileFormat)
{
    // A missing path and a path that is a folder both fail as EFileFormat, not EFileWrite.
    EXPECT_THROW(LoadEvaluationFromFile((Dir / "none.orm").string()), EFileFormat);
    EXPECT_THROW(LoadEvaluationFromFile(Dir.string()), EFileFormat);
}

// A record whose matrices do not match their dimensions would be written as a file that reads wrongly.
TEST(WriteEvaluation, RaggedMatricesAreRefusedRatherThanWritten)
{
    auto ragged = CreateCalc("", "y", "");
    // A two-row correlation whose second row has only one element.
    ragged->Correlation = {{1, 0}, {0}};
    auto noData = SampleTree("M", 0);
    noData->TypeG[0]->CalibrationData.clear();
    auto raggedData = SampleTree("M", 0);
    raggedData->TypeG[1]->CalibrationData[2].pop_back();
    // Each record is refused with EFileWrite even though the memory stream itself never fails.
    for (const TOrmetaCalc* calc : {ragged.get(), noData.get(), raggedData.get()}) {
        std::ostringstream out(std::ios::binary);
        EXPECT_THROW(WriteEvaluation(*calc, out), EFileWrite);
    }
}

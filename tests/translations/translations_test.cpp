// The window texts of every language: lupdate reads the sources' tr() texts into a copy of each
// translation file, and any text without its finished translation fails here, named.
#include "translations/translation_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The parameter is the translation file's name; each value runs the test below on its own
// temporary copy.
class WindowTranslations : public testing::TestWithParam<const char*> {};

TEST_P(WindowTranslations, EveryWindowTextOfTheSourcesIsTranslated)
{
    const QString name = QString::fromLatin1(GetParam());
    // The copy in a temporary folder is what lupdate rewrites, so the file in the source tree is
    // left as it was.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.filePath(name);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORMETA_SOURCE_DIR "/translations/") + name, copy));
    // Makes the copy writable by its owner so that lupdate can write it back.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    // -no-obsolete drops entries whose texts the sources no longer hold, and "-locations none"
    // leaves out source positions. lupdate is taken from the Qt installation's binaries folder.
    lupdate.start(QDir(QLibraryInfo::path(QLibraryInfo::BinariesPath)).filePath(u"lupdate"_s),
                  {u"-no-obsolete"_s, u"-locations"_s, u"none"_s, QStringLiteral(ORMETA_SOURCE_DIR "/src"), u"-ts"_s,
                   copy});
    // 120000 ms is two minutes; a timeout or a nonzero exit code ends the test here, with
    // lupdate's error output attached.
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << "lupdate did not run: " << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const std::vector<TEntry> entries = ReadEntries(copy);
    EXPECT_GT(entries.size(), 100u) << "lupdate found no window texts";
    for (const TEntry& entry : entries) {
        const std::string where = entry.Context.toStdString() + ": " + entry.Source.toStdString();
        // An entry fails if lupdate left it marked or if its translation is empty.
        EXPECT_TRUE(entry.Finished && !entry.Translation.isEmpty()) << "no translation in " << GetParam() << " for "
                                                                   << where;
        // Only the English file is also checked for Cyrillic, so a Ukrainian or Russian text
        // copied unchanged into it is caught.
        if (name.endsWith(u"_en.ts"_s)) {
            EXPECT_FALSE(HasCyrillic(entry.Translation)) << "not English: " << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTranslations, testing::Values("ormeta_ru.ts", "ormeta_en.ts"));

} // namespace

// The window texts of every language: lupdate reads the sources' tr() texts into a copy of each
// translation file, and any text without its finished translation fails here, named.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

struct TEntry {
    QString Context;
    QString Source;
    QString Translation;
    bool Finished = true;
};

std::vector<TEntry> ReadEntries(const QString& path)
{
    std::vector<TEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    TEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name"_s)
            context = xml.readElementText();
        else if (xml.name() == u"source"_s)
            entry = {context, xml.readElementText(), {}, true};
        else if (xml.name() == u"translation"_s) {
            entry.Finished = xml.attributes().value(u"type"_s).isEmpty();
            entry.Translation = xml.readElementText();
            entries.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

bool HasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4FF; });
}

class WindowTranslations : public testing::TestWithParam<const char*> {};

TEST_P(WindowTranslations, EveryWindowTextOfTheSourcesIsTranslated)
{
    const QString name = QString::fromLatin1(GetParam());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.filePath(name);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORMETA_SOURCE_DIR "/translations/") + name, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    lupdate.start(QDir(QLibraryInfo::path(QLibraryInfo::BinariesPath)).filePath(u"lupdate"_s),
                  {u"-no-obsolete"_s, u"-locations"_s, u"none"_s, QStringLiteral(ORMETA_SOURCE_DIR "/src"), u"-ts"_s,
                   copy});
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << "lupdate did not run: " << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const std::vector<TEntry> entries = ReadEntries(copy);
    EXPECT_GT(entries.size(), 100u) << "lupdate found no window texts";
    for (const TEntry& entry : entries) {
        const std::string where = entry.Context.toStdString() + ": " + entry.Source.toStdString();
        EXPECT_TRUE(entry.Finished && !entry.Translation.isEmpty()) << "no translation in " << GetParam() << " for "
                                                                   << where;
        if (name.endsWith(u"_en.ts"_s)) {
            EXPECT_FALSE(HasCyrillic(entry.Translation)) << "not English: " << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTranslations, testing::Values("ormeta_ru.ts", "ormeta_en.ts"));

} // namespace

// Ukrainian texts hold none of the letters only Russian has (ы, э, ъ, ё), Russian texts none of those
// only Ukrainian has (і, ї, є, ґ): a Russian word left in the Ukrainian window, or a Ukrainian one in the
// Russian, is found here, named. Read are the window texts of the translation file, the three-text
// messages of the sources (Msg, TMessage, Tr3 and every call that takes its texts in that order), the
// Ukrainian fixed texts of the report templates and their Russian replacements, and the package's
// menu entry and file type names.
#include "reports/feeds/report_texts.h"
#include "translations/translation_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QXmlStreamReader>

#include <set>

using namespace Qt::StringLiterals;

namespace {

const QString kRussianOnly = u"ыэъёЫЭЪЁ"_s;
const QString kUkrainianOnly = u"іїєґІЇЄҐ"_s;

// The letters of `letters` that `text` holds, or nothing.
QString Foreign(const QString& text, const QString& letters)
{
    QString found;
    for (QChar c : text)
        if (letters.contains(c) && !found.contains(c))
            found += c;
    return found;
}

QString ReadAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

struct TTextPair {
    QString Where;
    QString Ukrainian;
    QString Russian;
};

void ExpectOwnLetters(const TTextPair& pair)
{
    // The program has always shown this message in Ukrainian in both languages.
    static const std::set<QString> kUkrainianInBoth = {
        u"Помилка. У вихідної змінної в формулі моделі повинна бути назва."_s};
    EXPECT_EQ(Foreign(pair.Ukrainian, kRussianOnly), QString())
        << pair.Where.toStdString() << ": Russian letters in the Ukrainian text «" << pair.Ukrainian.toStdString()
        << "»";
    if (!kUkrainianInBoth.contains(pair.Russian)) {
        EXPECT_EQ(Foreign(pair.Russian, kUkrainianOnly), QString())
            << pair.Where.toStdString() << ": Ukrainian letters in the Russian text «" << pair.Russian.toStdString()
            << "»";
    }
}

// One argument of a call: the text of its string literals (those of nested calls left out).
struct TArgument {
    QString Literals;
    bool HasLiteral = false;
};

// Every run of three arguments of one call whose first two texts are Cyrillic and whose third is a
// text without Cyrillic: the Ukrainian, Russian and English forms of one message.
class TThreeTextCalls {
  public:
    TThreeTextCalls(const QString& where, const QString& source) : Where(where), Source(source) {}

    std::vector<TTextPair> Find()
    {
        Frames.clear();
        Found.clear();
        for (Pos = 0; Pos < Source.size();) {
            const QChar c = Source[Pos];
            if (Starts(u"//"_s))
                SkipPast(u"\n"_s);
            else if (Starts(u"/*"_s))
                SkipPast(u"*/"_s);
            else if (c == u'"')
                AddLiteral(ReadLiteral());
            else if (c == u'\'' && !(Pos > 0 && Source[Pos - 1].isDigit())) // not a digit separator
                ReadCharacter();
            else if (c.isLetterOrNumber() || c == u'_') {
                if (ReadWord().endsWith(u'R') && Pos < Source.size() && Source[Pos] == u'"')
                    AddLiteral(ReadRawLiteral());
            }
            else {
                if (c == u'(' || c == u'{' || c == u'[')
                    Frames.push_back({TArgument{}});
                else if ((c == u')' || c == u'}' || c == u']') && !Frames.empty())
                    Close();
                else if (c == u',' && !Frames.empty())
                    Frames.back().push_back(TArgument{});
                ++Pos;
            }
        }
        return Found;
    }

  private:
    bool Starts(const QString& text) const { return QStringView(Source).mid(Pos).startsWith(text); }

    void SkipPast(const QString& end)
    {
        const qsizetype at = Source.indexOf(end, Pos + 2);
        Pos = at < 0 ? Source.size() : at + end.size();
    }

    QString ReadWord()
    {
        const qsizetype start = Pos;
        while (Pos < Source.size() && (Source[Pos].isLetterOrNumber() || Source[Pos] == u'_'))
            ++Pos;
        return Source.mid(start, Pos - start);
    }

    QString ReadLiteral()
    {
        QString text;
        for (++Pos; Pos < Source.size() && Source[Pos] != u'"'; ++Pos) {
            if (Source[Pos] == u'\\' && Pos + 1 < Source.size())
                ++Pos;
            text += Source[Pos];
        }
        ++Pos;
        return text;
    }

    QString ReadRawLiteral()
    {
        const qsizetype open = Source.indexOf(u'(', Pos);
        const QString end = u')' + Source.mid(Pos + 1, open - Pos - 1) + u'"';
        const qsizetype close = Source.indexOf(end, open);
        const QString text = Source.mid(open + 1, close - open - 1);
        Pos = close + end.size();
        return text;
    }

    void ReadCharacter()
    {
        for (++Pos; Pos < Source.size() && Source[Pos] != u'\''; ++Pos)
            if (Source[Pos] == u'\\')
                ++Pos;
        ++Pos;
    }

    void AddLiteral(const QString& text)
    {
        if (Frames.empty())
            return;
        Frames.back().back().Literals += text;
        Frames.back().back().HasLiteral = true;
    }

    void Close()
    {
        const std::vector<TArgument> args = std::move(Frames.back());
        Frames.pop_back();
        for (size_t i = 0; i + 2 < args.size(); ++i) {
            const TArgument& english = args[i + 2];
            if (HasCyrillic(args[i].Literals) && HasCyrillic(args[i + 1].Literals) && english.HasLiteral &&
                !HasCyrillic(english.Literals)) {
                const int line = int(QStringView(Source).left(Pos).count(u'\n')) + 1;
                Found.push_back({Where + u':' + QString::number(line), args[i].Literals, args[i + 1].Literals});
            }
        }
    }

    QString Where;
    QString Source;
    qsizetype Pos = 0;
    std::vector<std::vector<TArgument>> Frames;
    std::vector<TTextPair> Found;
};

TEST(LanguageLetters, WindowTextsOfTheTranslationFile)
{
    const std::vector<TEntry> entries = ReadEntries(QStringLiteral(ORMETA_SOURCE_DIR "/translations/ormeta_ru.ts"));
    EXPECT_GT(entries.size(), 100u) << "the translation file was not read";
    for (const TEntry& entry : entries)
        ExpectOwnLetters({u"ormeta_ru.ts, "_s + entry.Context, entry.Source, entry.Translation});
}

TEST(LanguageLetters, MessagesOfTheSources)
{
    const QDir sources(QStringLiteral(ORMETA_SOURCE_DIR "/src"));
    QDirIterator files(sources.path(), {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    size_t read = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        for (const TTextPair& pair : TThreeTextCalls(sources.relativeFilePath(path), ReadAll(path)).Find()) {
            ExpectOwnLetters(pair);
            ++read;
        }
    }
    EXPECT_GT(read, 200u) << "the sources' messages were not found";
}

TEST(LanguageLetters, FixedTextsOfTheReports)
{
    const QDir templates(QStringLiteral(ORMETA_SOURCE_DIR "/src/reports/templates"));
    for (const QString& name : templates.entryList({u"*.fr3"_s}, QDir::Files)) {
        QXmlStreamReader xml(ReadAll(templates.filePath(name)));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters())
                ExpectOwnLetters({name, xml.text().toString(), {}});
        }
        EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
    }
    for (const auto& [field, text] : RussianReportTexts())
        ExpectOwnLetters({QString::fromStdString("Russian report text " + field), {}, QString::fromStdString(text)});
}

// The desktop menu entry and the file type names of the package.
TEST(LanguageLetters, TextsOfThePackage)
{
    const QString folder = QStringLiteral(ORMETA_SOURCE_DIR "/packaging/");
    int read = 0;
    for (const QString& line : ReadAll(folder + u"ormeta.desktop"_s).split(u'\n')) {
        const QString text = line.section(u'=', 1);
        if (line.contains(u"[uk]="_s))
            ExpectOwnLetters({u"ormeta.desktop"_s, text, {}});
        else if (line.contains(u"[ru]="_s))
            ExpectOwnLetters({u"ormeta.desktop"_s, {}, text});
        else
            continue;
        ++read;
    }
    QXmlStreamReader xml(ReadAll(folder + u"ormeta.xml"_s));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView language = xml.attributes().value(u"xml:lang"_s);
        if (language == u"uk"_s)
            ExpectOwnLetters({u"ormeta.xml"_s, xml.readElementText(), {}});
        else if (language == u"ru"_s)
            ExpectOwnLetters({u"ormeta.xml"_s, {}, xml.readElementText()});
        else
            continue;
        ++read;
    }
    EXPECT_GT(read, 4) << "the package's Ukrainian and Russian texts were not found";
}

} // namespace

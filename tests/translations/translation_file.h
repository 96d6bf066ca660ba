/*
 * Streams a Qt translation file's XML and pairs each translation with the latest context name and
 * source text read before it, giving one TEntry per translation element. It also holds a Cyrillic
 * test that the language checks share.
 */
#pragma once
// The entries of a Qt translation file (context, source text, translation, whether it is finished), and
// what the checks of the texts ask of them.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

struct TEntry {
    QString Context;
    QString Source;
    QString Translation;
    bool Finished = true;
};

// Returns an empty list when the file cannot be opened, without failing the test itself; a parse
// error is reported through EXPECT_FALSE, but the entries read before it are still returned.
inline std::vector<TEntry> ReadEntries(const QString& path)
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
        // Any element called name sets the context for each entry that follows, until the next
        // such element.
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            entry = {context, xml.readElementText(), {}, true};
        else if (xml.name() == u"translation") {
            // Any non-empty type attribute, such as the "unfinished" mark that lupdate writes,
            // makes the entry count as not finished.
            entry.Finished = xml.attributes().value(QLatin1StringView("type")).isEmpty();
            entry.Translation = xml.readElementText();
            entries.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

inline bool HasCyrillic(const QString& text)
{
    // U+0400 to U+04FF is the Unicode Cyrillic block: "Ст" is true, "St" is false, and one
    // Cyrillic character anywhere is enough.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4FF; });
}

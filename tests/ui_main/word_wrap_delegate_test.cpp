// Budget cells wrap between words: a unit after its number is never cut at its slash.
#include "ui/main/word_wrap_delegate.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The lines of text wrapped as an item view wraps a cell: at word boundaries, width pixels wide.
QStringList WrappedLines(const QString& text, double width)
{
    QTextLayout layout(text);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

TEST(WordWrapDelegate, KeepsAUnitWhole)
{
    const QString cell = u"0.0006  мг/дм3"_s;
    const QFontMetricsF metrics{QFont()};
    // Room for the number and "мг/" but not for the whole unit after it.
    const double width = metrics.horizontalAdvance(u"0.0006  мг/д"_s);
    ASSERT_EQ(WrappedLines(cell, width), QStringList({u"0.0006  мг/"_s, u"дм3"_s})); // what the platform does
    const QStringList lines = WrappedLines(TWordWrapDelegate::Unbroken(cell), width);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], u"0.0006"_s);
    EXPECT_EQ(QString(lines[1]).remove(QChar(0x2060)), u"мг/дм3"_s);
}

} // namespace

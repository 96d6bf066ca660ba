#include "reports/engine/text_layout.h"

#include "reports/engine/prepared_page.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kUnlimitedWidth = 1e8; // layout units: a line that is not wrapped
constexpr int kShortText = 256;          // characters: shaped whole without a second thought

// One line as it stands: the line breaking is ours.
QTextOption LayoutOption()
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    return option;
}

// Natural width of text on one line, layout units; the same shaping as the painter's.
double LineWidthUnits(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.setTextOption(LayoutOption());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(kUnlimitedWidth);
    layout.endLayout();
    return line.naturalTextWidth();
}

// Height of one line, mm.
double LineHeightMm(const QFont& font)
{
    return QFontMetricsF(font).height() * (1.0 / kLayoutUnitsPerMm);
}

// The characters' advances from start on, added up until they pass limit: an estimate of the width that
// costs no more than the characters it passes, however long the text.
double AdvancesUpTo(const QString& paragraph, int start, int end, const QFontMetricsF& metrics, double limit)
{
    double advance = 0;
    for (int i = start; i < end && advance <= limit; ++i)
        advance += metrics.horizontalAdvance(paragraph[i]);
    return advance;
}

// The width of paragraph[start, end) from the font's metrics: shaped as a whole when short, else the
// characters' advances up to limit.
double EstimatedAdvance(const QString& paragraph, int start, int end, const QFontMetricsF& metrics, double limit)
{
    if (end - start <= kShortText)
        return metrics.horizontalAdvance(paragraph.mid(start, end - start));
    return AdvancesUpTo(paragraph, start, end, metrics, limit);
}

// Pieces of a word too wide for a line of width units, each as long as fits (at least one character),
// at most `most` of them (the rest of the word is not needed). The length of a piece is estimated from
// the characters' advances, then set by a few exact measurements of that piece alone: a word of any
// length costs time in proportion to its length.
std::vector<std::pair<int, int>> CutWord(const QString& paragraph, int start, int length, const QFont& font,
                                         double width, size_t most)
{
    const QFontMetricsF metrics(font);
    std::vector<std::pair<int, int>> pieces;
    while (length > 0 && pieces.size() < most) {
        int taken = 0;
        for (double advance = 0; taken < length; ++taken) {
            advance += metrics.horizontalAdvance(paragraph[start + taken]);
            if (advance > width)
                break;
        }
        taken = std::max(taken, 1);
        while (taken > 1 && LineWidthUnits(paragraph.mid(start, taken), font) > width)
            --taken;
        while (taken < length && LineWidthUnits(paragraph.mid(start, taken + 1), font) <= width)
            ++taken;
        pieces.emplace_back(start, taken);
        start += taken;
        length -= taken;
    }
    return pieces;
}

// Lines of one paragraph (text without line breaks) starting at offset in the whole text. Lines break
// only at spaces, so that neither a word nor a unit such as "мг/дм3" is split; a single word wider
// than the line is cut as a last resort rather than left to run over the field.
// Stops once a line ends below limit (mm): a caller that cuts the text there needs no more.
void BreakParagraph(const QString& paragraph, int offset, const QFont& font, double width, bool wrap,
                    std::vector<TTextLine>& lines, double& top, double limit)
{
    const double unitsToMm = 1.0 / kLayoutUnitsPerMm;
    const double height = LineHeightMm(font);
    auto addMeasuredLine = [&](int start, int length, double units) {
        lines.push_back({offset + start, length, top, height, units * unitsToMm});
        top += height;
    };
    auto addLine = [&](int start, int length) {
        addMeasuredLine(start, length, LineWidthUnits(paragraph.mid(start, length), font));
    };
    // A hundredth of a millimetre of slack: a field widened to its text must not wrap by a rounding.
    const double room = std::max(width, 0.0) * kLayoutUnitsPerMm + 1;
    const QFontMetricsF metrics(font);
    constexpr double kSure = 0.02; // estimates this far from the room decide without measuring
    const int size = static_cast<int>(paragraph.size());
    // Most paragraphs fit on one line: the one measurement decides that and gives the line's width. A
    // paragraph whose advances alone are well beyond the line is not measured whole: a text cut at
    // each of many sheets would be measured whole at every cut.
    if (!wrap || size <= kShortText || AdvancesUpTo(paragraph, 0, size, metrics, room * (1 + kSure)) <= room * (1 + kSure)) {
        const double wholeUnits = LineWidthUnits(paragraph, font);
        if (paragraph.isEmpty() || !wrap || wholeUnits <= room) {
            addMeasuredLine(0, size, wholeUnits);
            return;
        }
    }
    // Widths are estimated from the font's advances and measured exactly only near the line's end, so
    // that a long text costs one exact measurement per line rather than one per word.
    int lineStart = -1;            // no line open
    int lineEnd = 0;               // end of the last word on the open line
    double lineUnits = 0;
    int position = 0;
    while (position < size && top <= limit) {
        while (position < size && paragraph[position] == u' ')
            ++position;
        if (position == size)
            break;
        int wordEnd = position;
        while (wordEnd < size && paragraph[wordEnd] != u' ')
            ++wordEnd;
        // A word is measured only as far as a line could hold it.
        const double wordUnits = EstimatedAdvance(paragraph, position, wordEnd, metrics, room * (1 + kSure));
        bool fits = false;
        if (lineStart >= 0) {
            const double estimate =
                lineUnits + EstimatedAdvance(paragraph, lineEnd, position, metrics, room) + wordUnits;
            fits = estimate <= room * (1 - kSure);
            if (!fits && estimate <= room * (1 + kSure)) {
                const double exact = LineWidthUnits(paragraph.mid(lineStart, wordEnd - lineStart), font);
                fits = exact <= room;
            }
            if (fits)
                lineUnits = estimate;
        }
        if (fits) {
            lineEnd = wordEnd;
        }
        else {
            if (lineStart >= 0)
                addLine(lineStart, lineEnd - lineStart);
            lineStart = position;
            lineEnd = wordEnd;
            lineUnits = wordUnits;
            if (lineUnits > room * (1 - kSure) &&
                (lineUnits > room * (1 + kSure) ||
                 LineWidthUnits(paragraph.mid(position, wordEnd - position), font) > room)) {
                // The pieces down to the limit and one more; the caller wants no lines beyond it.
                const size_t most = std::isfinite(limit) ? static_cast<size_t>(std::max(0.0, (limit - top) / height)) + 2
                                                         : std::numeric_limits<size_t>::max();
                const auto pieces = CutWord(paragraph, position, wordEnd - position, font, room, most);
                for (size_t i = 0; i + 1 < pieces.size(); ++i)
                    addLine(pieces[i].first, pieces[i].second);
                lineStart = pieces.back().first;
                lineEnd = std::min(wordEnd, pieces.back().first + pieces.back().second);
                lineUnits = LineWidthUnits(paragraph.mid(lineStart, lineEnd - lineStart), font);
            }
        }
        position = wordEnd;
    }
    if (lineStart >= 0)
        addLine(lineStart, lineEnd - lineStart);
}

} // namespace

QFont LayoutFont(const TReportFont& font)
{
    QFont result(font.Family);
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Size * 25.4 / 72.0 * kLayoutUnitsPerMm))));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

std::vector<TTextLine> BreakTextLines(const QString& text, const TReportFont& font, double width, bool wrap)
{
    return BreakTextLinesUntil(text, font, width, wrap, std::numeric_limits<double>::infinity());
}

std::vector<TTextLine> BreakTextLinesUntil(const QString& text, const TReportFont& font, double width, bool wrap,
                                           double limit)
{
    const QFont layoutFont = LayoutFont(font);
    std::vector<TTextLine> lines;
    double top = 0;
    int start = 0;
    for (int i = 0; i <= text.size() && top <= limit; ++i) {
        const bool end = i == text.size();
        if (!end && text[i] != u'\n' && text[i] != u'\r')
            continue;
        BreakParagraph(text.mid(start, i - start), start, layoutFont, width, wrap, lines, top, limit);
        if (!end && text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

double LineHeight(const TReportFont& font)
{
    return LineHeightMm(LayoutFont(font));
}

bool FitsBetweenWords(const QString& text, const TReportFont& font, double width, double height)
{
    if (text.isEmpty())
        return true;
    const auto lines = BreakTextLines(text, font, width, true);
    if (LinesHeight(lines) > height + 0.01)
        return false;
    for (const auto& line : lines)
        if (line.Start > 0 && text[line.Start - 1] != u' ' && text[line.Start - 1] != u'\n' &&
            text[line.Start - 1] != u'\r')
            return false;
    return true;
}

double LinesHeight(const std::vector<TTextLine>& lines)
{
    return lines.empty() ? 0 : lines.back().Top + lines.back().Height;
}

double LinesWidth(const std::vector<TTextLine>& lines)
{
    double width = 0;
    for (const auto& line : lines)
        width = std::max(width, line.Width);
    return width;
}

void DrawPreparedText(QPainter& painter, const TPreparedText& text)
{
    if (text.Text.isEmpty())
        return;
    const double gapY = text.Gap / 2;
    const QRectF inner = text.Rect.adjusted(text.Gap, gapY, -text.Gap, -gapY);
    const auto lines = BreakTextLines(text.Text, text.Font, inner.width(), text.WordWrap);
    const double height = LinesHeight(lines);
    double y = inner.top();
    if (text.VAlign == TVertAlign::Middle)
        y += (inner.height() - height) / 2;
    else if (text.VAlign == TVertAlign::Bottom)
        y += inner.height() - height;

    const bool overflows = height > inner.height() + 0.01 || LinesWidth(lines) > inner.width() + 0.01;
    painter.save();
    if (overflows)
        painter.setClipRect(QRectF(text.Rect.topLeft() * kLayoutUnitsPerMm, text.Rect.size() * kLayoutUnitsPerMm),
                            Qt::IntersectClip);
    const QFont font = LayoutFont(text.Font);
    for (const auto& line : lines) {
        if (line.Length == 0)
            continue;
        double x = inner.left();
        if (text.HAlign == THorzAlign::Center)
            x += (inner.width() - line.Width) / 2;
        else if (text.HAlign == THorzAlign::Right)
            x += inner.width() - line.Width;
        QTextLayout layout(text.Text.mid(line.Start, line.Length), font);
        layout.setTextOption(LayoutOption());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        layout.draw(&painter, QPointF(x, y + line.Top) * kLayoutUnitsPerMm);
    }
    painter.restore();
}

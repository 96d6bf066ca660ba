#include "reports/engine/rtf_writer.h"

#include "reports/engine/page_painter.h"
#include "reports/engine/report_export.h"
#include "reports/engine/text_layout.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace {

constexpr double kDrawingDpi = 300;
constexpr double kTouch = 0.05; // mm: edges this close are one edge

int Twips(double mm)
{
    return static_cast<int>(std::lround(mm * 1440.0 / 25.4));
}

// RTF sizes fonts in half points only. Rounding down keeps a text measured at 11.25 pt within the
// field it was measured for; rounding up would make a word processor wrap it and cut the last line.
int HalfPoints(double points)
{
    return std::max(1, static_cast<int>(std::floor(points * 2 + 1e-9)));
}

QByteArray Number(int value)
{
    return QByteArray::number(value);
}

// Text as RTF: ASCII as is, everything else as \uN with a '?' for readers that do not know it.
QByteArray Escape(const QString& text)
{
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        }
        else if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += "\\line ";
        }
        else if (c == u'\n') {
            out += "\\line ";
        }
        else if (c == u'\t') {
            out += "\\tab ";
        }
        else if (c < 0x20) {
            continue;
        }
        else if (c < 0x80) {
            out += static_cast<char>(c);
        }
        else {
            out += "\\u" + Number(static_cast<int16_t>(c)) + '?';
        }
    }
    return out;
}

class RtfBuilder {
public:
    QByteArray Build(const std::vector<TPreparedPage>& pages)
    {
        QByteArray body;
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                body += "\\sect";
            body += Section(pages[i]);
            for (const auto& image : pages[i].Images)
                body += Picture(image);
            for (const TPreparedText* text : PaintingOrder(pages[i].Texts))
                body += Text(*text, pages[i].Texts);
            body += FrameLines(pages[i].Texts);
            body += "\\pard\\plain\\fs2\\par\n"; // the anchor of the sheet's frames
        }
        QByteArray document = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1\n{\\fonttbl";
        for (const auto& [family, index] : Fonts)
            document += "{\\f" + Number(index) + "\\fnil\\fcharset204 " + Escape(family) + ";}";
        document += "}\n{\\colortbl;\\red0\\green0\\blue0;}\n{\\*\\generator " + ReportCreator() +
                    ";}\n{\\info{\\doccomm " + ReportCreator() + "}}\n";
        if (!pages.empty())
            document += "\\paperw" + Number(Twips(pages.front().Width)) + "\\paperh" +
                        Number(Twips(pages.front().Height)) + "\\margl0\\margr0\\margt0\\margb0\n";
        return document + body + "}\n";
    }

private:
    std::map<QString, int> Fonts;

    int FontIndex(const QString& family)
    {
        const auto found = Fonts.find(family);
        if (found != Fonts.end())
            return found->second;
        const int index = static_cast<int>(Fonts.size());
        Fonts[family] = index;
        return index;
    }

    // A word processor paints frames opaquely, a later one over an earlier one: the larger frames
    // before the smaller ones they may hold (the frames' lines come after all of them).
    static std::vector<const TPreparedText*> PaintingOrder(const std::vector<TPreparedText>& texts)
    {
        std::vector<const TPreparedText*> order;
        for (const auto& text : texts)
            order.push_back(&text);
        std::stable_sort(order.begin(), order.end(), [](const TPreparedText* a, const TPreparedText* b) {
            return a->Rect.width() * a->Rect.height() > b->Rect.width() * b->Rect.height();
        });
        return order;
    }

    static QByteArray Section(const TPreparedPage& page)
    {
        QByteArray out = "\\sectd\\sbkpage\\pgwsxn" + Number(Twips(page.Width)) + "\\pghsxn" + Number(Twips(page.Height)) +
                         "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0";
        if (page.Landscape)
            out += "\\lndscpsxn";
        return out + '\n';
    }

    // A text's frame is at least its height (a word processor's font may need a little more and must
    // not cut the last line); a picture's is exact.
    static QByteArray Frame(const QRectF& rect, bool grows)
    {
        return "\\pard\\plain\\pvpg\\phpg\\posx" + Number(Twips(rect.left())) + "\\posy" + Number(Twips(rect.top())) +
               "\\absw" + Number(std::max(1, Twips(rect.width()))) + (grows ? "\\absh" : "\\absh-") +
               Number(std::max(1, Twips(rect.height())));
    }

    // Free room beside a field on its row, up to limit mm: to the right (toRight) or to the left.
    static double RoomBeside(const TPreparedText& text, const std::vector<TPreparedText>& sheet, bool toRight,
                             double limit)
    {
        const QRectF r = text.Rect;
        double room = limit;
        for (const auto& other : sheet) {
            const QRectF o = other.Rect;
            if (&other == &text || other.Text.isEmpty() || o.top() >= r.bottom() - kTouch || o.bottom() <= r.top() + kTouch)
                continue;
            if (toRight && o.left() >= r.right() - kTouch)
                room = std::min(room, std::max(0.0, o.left() - r.right()));
            else if (!toRight && o.right() <= r.left() + kTouch)
                room = std::min(room, std::max(0.0, r.left() - o.right()));
        }
        return room;
    }

    // Word processors measure a line a shade wider than our layout (rounding to twips, their own
    // kerning). A field without side borders gets a little more room on the side its line grows to,
    // so that a line measured to fit is not wrapped and cut by the frame's fixed height; never more
    // than the free room beside it, or its opaque frame would cover the start of the field that
    // follows (a value just after its label).
    static QRectF TextFrame(const TPreparedText& text, const std::vector<TPreparedText>& sheet)
    {
        constexpr double kSlack = 1.0; // mm
        QRectF frame = text.Rect;
        if (text.Frame & (FrameLeft | FrameRight))
            return frame;
        switch (text.HAlign) {
        case THorzAlign::Left:
            frame.setRight(frame.right() + RoomBeside(text, sheet, true, kSlack));
            break;
        case THorzAlign::Right:
            frame.setLeft(frame.left() - RoomBeside(text, sheet, false, kSlack));
            break;
        case THorzAlign::Center:
            frame.adjust(-RoomBeside(text, sheet, false, kSlack / 2), 0, RoomBeside(text, sheet, true, kSlack / 2), 0);
            break;
        }
        return frame;
    }

    // The sides of the fields' frames as hairline frames of their own, each line once, painted after
    // the texts. A word processor draws a frame's own borders around its box and moves the box by
    // their width, so touching framed fields would show their common edge twice, side by side.
    static QByteArray FrameLines(const std::vector<TPreparedText>& texts)
    {
        constexpr double kHairline = 0.1; // mm
        std::set<std::tuple<int, int, int, int, int>> lines; // vertical?, x, y, length, width (twips)
        for (const auto& text : texts) {
            const QRectF r = text.Rect;
            const int width = std::max(1, Twips(text.FrameWidth));
            auto add = [&](bool vertical, double x, double y, double length) {
                lines.insert({vertical ? 1 : 0, Twips(x), Twips(y), Twips(length), width});
            };
            if (text.Frame & FrameLeft)
                add(true, r.left(), r.top(), r.height());
            if (text.Frame & FrameRight)
                add(true, r.right(), r.top(), r.height());
            if (text.Frame & FrameTop)
                add(false, r.left(), r.top(), r.width());
            if (text.Frame & FrameBottom)
                add(false, r.left(), r.bottom(), r.width());
        }
        const int hairline = Twips(kHairline);
        QByteArray out;
        for (const auto& [vertical, x, y, length, width] : lines) {
            if (length <= 0)
                continue;
            const QByteArray side = vertical ? "\\brdrl" : "\\brdrt";
            out += "{\\pard\\plain\\pvpg\\phpg\\posx" + Number(x) + "\\posy" + Number(y) + "\\absw" +
                   Number(vertical ? hairline : length) + "\\absh-" + Number(vertical ? length : hairline) + side +
                   "\\brdrs\\brdrw" + Number(width) + "\\sb0\\sa0\\fs2 \\par}\n";
        }
        return out;
    }

    QByteArray Text(const TPreparedText& text, const std::vector<TPreparedText>& sheet)
    {
        // An empty field, or one without height, shows nothing but its frame.
        if (text.Text.isEmpty() || text.Rect.height() < kTouch)
            return {};
        QByteArray out = "{" + Frame(TextFrame(text, sheet), true);
        out += text.HAlign == THorzAlign::Center ? "\\qc" : text.HAlign == THorzAlign::Right ? "\\qr" : "\\ql";
        const double gapY = text.Gap / 2;
        double before = gapY;
        const auto lines = BreakTextLines(text.Text, text.Font, text.Rect.width() - 2 * text.Gap, text.WordWrap);
        if (text.VAlign != TVertAlign::Top) {
            const double free = std::max(0.0, text.Rect.height() - 2 * gapY - LinesHeight(lines));
            before += text.VAlign == TVertAlign::Middle ? free / 2 : free;
        }
        out += "\\li" + Number(Twips(text.Gap)) + "\\ri" + Number(Twips(text.Gap)) + "\\sb" + Number(Twips(before)) +
               "\\sa0\\f" + Number(FontIndex(text.Font.Family)) + "\\fs" + Number(HalfPoints(text.Font.Size));
        if (text.Font.Bold)
            out += "\\b";
        if (text.Font.Italic)
            out += "\\i";
        if (text.Font.Underline)
            out += "\\ul";
        // Our own line breaks, written out: a word processor that measures a shade differently would
        // otherwise break elsewhere and stand the text off centre or cut its last line.
        out += ' ';
        for (size_t i = 0; i < lines.size(); ++i)
            out += (i > 0 ? "\\line " : "") + Escape(text.Text.mid(lines[i].Start, lines[i].Length));
        return out + "\\par}\n";
    }

    // A drawing is rendered at print resolution: a word processor has no use for our vectors.
    static QImage Rendered(const TPreparedImage& image)
    {
        if (!image.Drawing)
            return image.Image;
        constexpr double kDotsPerMm = kDrawingDpi / 25.4;
        QImage rendered(std::max(1, static_cast<int>(std::lround(image.Rect.width() * kDotsPerMm))),
                        std::max(1, static_cast<int>(std::lround(image.Rect.height() * kDotsPerMm))),
                        QImage::Format_RGB32);
        rendered.fill(Qt::white);
        rendered.setDotsPerMeterX(static_cast<int>(std::lround(kDotsPerMm * 1000)));
        rendered.setDotsPerMeterY(static_cast<int>(std::lround(kDotsPerMm * 1000)));
        QPainter painter(&rendered);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        PaintDrawing(painter, *image.Drawing, QRectF(QPointF(), QSizeF(rendered.size())));
        return rendered;
    }

    static QByteArray Picture(const TPreparedImage& image)
    {
        const QImage picture = Rendered(image);
        if (picture.isNull())
            return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        QByteArray out = "{" + Frame(image.Rect, false) + " {\\pict\\pngblip\\picw" + Number(picture.width()) + "\\pich" +
                         Number(picture.height()) + "\\picwgoal" + Number(Twips(image.Rect.width())) +
                         "\\pichgoal" + Number(Twips(image.Rect.height())) + "\n";
        const QByteArray hex = png.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128)
            out += hex.mid(i, 128) + '\n';
        return out + "}\\par}\n";
    }
};

} // namespace

QByteArray RtfDocument(const std::vector<TPreparedPage>& pages)
{
    return RtfBuilder().Build(pages);
}

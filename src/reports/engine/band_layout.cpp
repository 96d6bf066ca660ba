/*
 * Lays out the objects of a report band as positioned texts, images and cross-tab anchors, and
 * splits a laid block at a height when it runs past a sheet. LayObjects sizes each visible object
 * (expanding bracketed expressions, then shrinking, widening and growing texts, and sizing
 * pictures). It then places the object across the band relative to earlier named objects, and
 * finally moves objects below a grown one down by that growth. SplitBlock raises the requested cut
 * to the nearest place that cuts no text line and no picture except at a break of its drawing. It
 * then deals the content into a head and a tail whose coordinates start at zero. All lengths are
 * millimetres from the block's top-left corner.
 */
#include "reports/engine/band_layout.h"

#include "reports/engine/text_layout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Tolerance for comparing millimetre positions, so that edges meeting at a cut count as touching
// rather than crossing.
constexpr double kEpsilon = 1e-6;
constexpr double kImageDpi = 96.0;
constexpr double kSmallestShrunkFont = 6.0; // points
constexpr double kShrinkStep = 0.25;        // points

// A laid object with its size and place in block millimetres. OriginalTop and OriginalBottom keep
// the design position (the bottom taken from the design height), and ShiftDown measures each
// object's growth against them.
struct Placed {
    TReportObject* Object = nullptr;
    QString Text; // texts: as expanded
    TReportFont Font; // texts: as printed (a shrinking field's may be smaller)
    bool HasPageNumbers = false;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double OriginalTop = 0;
    double OriginalBottom = 0;
    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
};

// Page numbers take room for this many digits while the fields are measured.
QString ForMeasuring(QString text)
{
    return text.replace("[Page#]"_L1, "9999"_L1).replace("[TotalPages#]"_L1, "9999"_L1);
}

void SizeText(const TReportText& field, Placed& placed, const TBuildContext& context)
{
    // Literal fields keep their brackets as written. Gap is taken twice across (once for each
    // side) and once down.
    placed.Text = field.Literal ? field.Text : ExpandExpressions(field.Text, context, placed.HasPageNumbers);
    placed.Font = field.Font;
    const QString measured = ForMeasuring(placed.Text);
    // Shrinks in 0.25-point steps while the text does not fit, stopping before the size would drop
    // below 6 points: a 10-point text that first fits at 9.5 takes two steps, and a 6.2-point one
    // is never shrunk.
    if (field.Shrinks)
        while (placed.Font.Size - kShrinkStep >= kSmallestShrunkFont &&
               !FitsBetweenWords(measured, placed.Font, placed.Width - 2 * field.Gap, placed.Height - field.Gap))
            placed.Font.Size -= kShrinkStep;
    // Measures the text on one unbroken line (width 0, no wrapping), in the font after any
    // shrinking, and only ever makes the field wider.
    if (field.Widens) {
        const double natural = LinesWidth(BreakTextLines(measured, placed.Font, 0, false));
        placed.Width = std::max(placed.Width, natural + 2 * field.Gap);
    }
    // A field is never lower than one line of its text: a label in a large font keeps its descenders.
    // A field without height is a rule drawn by its frame; its text never shows.
    // Counted from the font, without laying out: a leading line break counts the empty line it ends too.
    if (!measured.isEmpty() && placed.Height > 0) {
        const double line = LineHeight(placed.Font);
        const bool leadingBreak = measured[0] == u'\n' || measured[0] == u'\r';
        placed.Height = std::max(placed.Height, (leadingBreak ? line + line : line) + field.Gap);
    }
    // Wraps at the current width, which already includes any widening, and only ever makes the
    // field taller.
    if (field.Grows && !measured.isEmpty()) {
        const auto lines = BreakTextLines(measured, placed.Font, placed.Width - 2 * field.Gap, field.WordWrap);
        placed.Height = std::max(placed.Height, LinesHeight(lines) + field.Gap);
    }
}

// The size of what the picture shows at 96 dpi, mm; empty when it shows nothing.
QSizeF NaturalSize(const TReportPicture& picture)
{
    // Drawing sizes and image pixels are both taken at 96 per inch, so 96 pixels give 25.4 mm.
    const QSizeF pixels = picture.Drawing ? picture.Drawing->Size : QSizeF(picture.Image.size());
    return pixels * (25.4 / kImageDpi);
}

void SizePicture(const TReportPicture& picture, Placed& placed)
{
    const QSizeF natural = NaturalSize(picture);
    if (natural.isEmpty())
        return;
    // AutoSize takes the natural size outright. Otherwise a drawing keeps its width and takes at
    // least its natural height, while a bitmap keeps its design size and is fitted into it later
    // by PrepareImage.
    if (picture.AutoSize) {
        placed.Width = natural.width();
        placed.Height = natural.height();
    }
    else if (picture.Drawing) {
        placed.Height = std::max(placed.Height, natural.height());
    }
}

// Placement is measured against the band width. Follows puts the left edge at the named object's
// right edge, and LeftAs puts it at that object's left edge; LeftAs is applied last, so it wins
// when both are set. Only objects laid before this one can be named, and an unknown name leaves
// Left as it is.
void PlaceAcross(const TReportObject& object, Placed& placed, double width, const std::map<QString, Placed*>& laid)
{
    if (object.Placement == TPlacement::Centered)
        placed.Left = (width - placed.Width) / 2;
    else if (object.Placement == TPlacement::RightAligned)
        placed.Left = width - placed.Width;
    if (auto it = laid.find(object.Follows); !object.Follows.isEmpty() && it != laid.end())
        placed.Left = it->second->Right();
    if (auto it = laid.find(object.LeftAs); !object.LeftAs.isEmpty() && it != laid.end())
        placed.Left = it->second->Left;
}

// Objects below a field that grew (and overlapping it across) move down by its growth, in chains.
void ShiftDown(std::vector<Placed>& placed)
{
    // Objects are visited by design top, with ties keeping object order. Each one takes the
    // largest growth among earlier objects that ended above it and overlap it across. Growth is
    // read from the earlier object's moved bottom, so shifts chain: A at 10–20 grows to 28 (growth
    // 8), so B at 25–30 moves to 33; B's growth is then 8 as well, and C under B also moves down
    // 8. Objects that shrank move nothing.
    std::vector<Placed*> order;
    for (auto& item : placed)
        order.push_back(&item);
    std::stable_sort(order.begin(), order.end(),
                     [](const Placed* a, const Placed* b) { return a->OriginalTop < b->OriginalTop; });
    for (size_t i = 0; i < order.size(); ++i) {
        Placed& item = *order[i];
        double shift = 0;
        for (size_t j = 0; j < i; ++j) {
            const Placed& above = *order[j];
            const double growth = above.Bottom() - above.OriginalBottom;
            const bool below = above.OriginalBottom <= item.OriginalTop + kEpsilon;
            const bool across = item.Left < above.Right() - kEpsilon && above.Left < item.Right() - kEpsilon;
            if (growth > kEpsilon && below && across)
                shift = std::max(shift, growth);
        }
        item.Top = item.OriginalTop + shift;
    }
}

TPreparedText PrepareText(const TReportText& field, const Placed& placed)
{
    TPreparedText text;
    text.Rect = QRectF(placed.Left, placed.Top, placed.Width, placed.Height);
    text.Text = placed.Text;
    text.HasPageNumbers = placed.HasPageNumbers;
    text.Font = placed.Font;
    text.HAlign = field.HAlign;
    text.VAlign = field.VAlign;
    text.WordWrap = field.WordWrap;
    text.Frame = field.Frame;
    text.FrameWidth = field.FrameWidth;
    text.Gap = field.Gap;
    return text;
}

TPreparedImage PrepareImage(const TReportPicture& picture, const Placed& placed)
{
    TPreparedImage image;
    image.FrameRect = QRectF(placed.Left, placed.Top, placed.Width, placed.Height);
    image.Frame = picture.Frame;
    image.Image = picture.Image;
    image.Drawing = picture.Drawing;
    // The picture's own rectangle is its natural size, scaled to the frame keeping its proportions
    // when it is too big or stretched, then centred in the frame. A 100 × 40 mm picture in a 50 ×
    // 20 frame becomes 50 × 20, while a 30 × 10 one stays 30 × 10 unless it is stretched. With
    // nothing to show, Rect stays empty.
    QSizeF size = NaturalSize(picture);
    if (size.isEmpty())
        return image;
    if (picture.Stretch || size.width() > placed.Width || size.height() > placed.Height)
        size.scale(image.FrameRect.size(), Qt::KeepAspectRatio);
    image.Rect = QRectF(QPointF(), size);
    image.Rect.moveCenter(image.FrameRect.center());
    return image;
}

// The largest line boundary of text (block coordinates) not below cut; its top when no line fits.
double LineBoundary(const TPreparedText& text, double cut)
{
    // Lines start half a gap below the rect's top. Only lines reaching down to the cut are broken,
    // and the first line that ends below the cut stops the search.
    const double textTop = text.Rect.top() + text.Gap / 2;
    double boundary = text.Rect.top();
    for (const auto& line : BreakTextLinesUntil(text.Text, text.Font, text.Rect.width() - 2 * text.Gap, text.WordWrap,
                                                cut - textTop)) {
        const double bottom = textTop + line.Top + line.Height;
        if (bottom > cut + kEpsilon)
            break;
        boundary = bottom;
    }
    return boundary;
}

bool Straddles(const QRectF& rect, double cut)
{
    // True only when the rect crosses the cut by more than the tolerance; a rect that just touches
    // the cut is not cut.
    return rect.top() < cut - kEpsilon && rect.bottom() > cut + kEpsilon;
}

// Where a break of the image's drawing lies on the block (mm), in drawing order.
std::vector<double> ImageBreaks(const TPreparedImage& image)
{
    std::vector<double> breaks;
    if (!image.Drawing || image.Drawing->Size.isEmpty() || image.Rect.isEmpty())
        return breaks;
    // Breaks are held in the drawing's own units, and scale maps them onto the image rect: a
    // drawing 200 units high shown 50 mm high places a break at unit 80 at 20 mm below the rect's
    // top.
    const double scale = image.Rect.height() / image.Drawing->Size.height();
    for (double at : image.Drawing->Breaks)
        breaks.push_back(image.Rect.top() + at * scale);
    return breaks;
}

// The lowest place not below cut where the image may end a sheet: a break of its drawing, else its top.
double ImageCut(const TPreparedImage& image, double cut)
{
    // Starting from the frame's top means that, with no usable break, the cut moves above the
    // whole image.
    double best = image.FrameRect.top();
    for (double at : ImageBreaks(image))
        if (at <= cut + kEpsilon)
            best = std::max(best, at);
    return best;
}

// The part of drawing from top to bottom (its own units), with the breaks that fall inside it.
std::shared_ptr<const TReportDrawing> DrawingSlice(const std::shared_ptr<const TReportDrawing>& drawing, double top,
                                                  double bottom)
{
    // The slice paints the whole source drawing shifted up by top and clipped to its own height;
    // the captured shared pointer keeps the source alive as long as the slice. Only breaks
    // strictly inside the slice are kept, measured from its own top.
    auto slice = std::make_shared<TReportDrawing>();
    slice->Size = QSizeF(drawing->Size.width(), bottom - top);
    slice->Paint = [drawing, top, size = slice->Size](QPainter& painter) {
        painter.save();
        painter.setClipRect(QRectF(QPointF(), size), Qt::IntersectClip);
        painter.translate(0, -top);
        drawing->Paint(painter);
        painter.restore();
    };
    for (double at : drawing->Breaks)
        if (at > top && at < bottom)
            slice->Breaks.push_back(at - top);
    return slice;
}

// An image cut at one of its breaks (block mm): the part above stays, the part below goes on.
std::pair<TPreparedImage, TPreparedImage> SplitImage(const TPreparedImage& image, double cut)
{
    // Needs a drawing and a cut at one of its breaks, which SplitBlock checks first; at turns the
    // cut back into drawing units. The frame side at the cut is dropped from both parts so that no
    // line is drawn across the break. The lower part stays in block coordinates, and the caller
    // moves it up.
    const double scale = image.Rect.height() / image.Drawing->Size.height();
    const double at = (cut - image.Rect.top()) / scale;
    TPreparedImage upper = image;
    upper.Drawing = DrawingSlice(image.Drawing, 0, at);
    upper.Rect.setBottom(cut);
    upper.FrameRect.setBottom(cut);
    upper.Frame &= static_cast<uint8_t>(~FrameBottom);
    TPreparedImage lower = image;
    lower.Drawing = DrawingSlice(image.Drawing, at, image.Drawing->Size.height());
    lower.Rect.setTop(cut);
    lower.FrameRect.setTop(cut);
    lower.Frame &= static_cast<uint8_t>(~FrameTop);
    return {upper, lower};
}

// The cut moved up so that no line of text and no picture is cut; 0 when nothing fits above it.
double CleanCut(const TLaidBlock& block, double cut)
{
    // Repeats because raising the cut for one object can make another straddle the new cut; each
    // pass only moves the cut up, and the loop stops when a pass moves it no further. When a
    // text's first line does not fit, LineBoundary gives the text's top, so a text that starts at
    // 0 brings the cut to 0.
    for (;;) {
        double clean = cut;
        for (const auto& text : block.Texts)
            if (!text.Text.isEmpty() && Straddles(text.Rect, clean))
                clean = std::min(clean, LineBoundary(text, clean));
        for (const auto& image : block.Images)
            if (Straddles(image.FrameRect, clean))
                clean = std::min(clean, ImageCut(image, clean));
        if (clean >= cut - kEpsilon)
            return clean;
        cut = clean;
    }
}

void SplitText(const TPreparedText& text, double cut, TLaidBlock& head, TLaidBlock& tail)
{
    // Only the lines down to the cut are broken: a text over hundreds of sheets is cut in linear time.
    const double textTop = text.Rect.top() + text.Gap / 2;
    const auto lines =
        BreakTextLinesUntil(text.Text, text.Font, text.Rect.width() - 2 * text.Gap, text.WordWrap, cut - textTop);
    size_t kept = 0;
    while (kept < lines.size() && textTop + lines[kept].Top + lines[kept].Height <= cut + kEpsilon)
        ++kept;
    if (kept == 0 && !lines.empty() && cut - text.Rect.top() > kEpsilon && text.Rect.top() < kEpsilon)
        kept = 1; // a line taller than the sheet: print it cut rather than never
    // split is the character index where the tail starts: the first character of the first line
    // not kept, or the end of the text when every line fits. For example, a cut at 150 on a text
    // whose lines end at 140 and 156 keeps one line.
    const int split = kept < lines.size() ? lines[kept].Start : static_cast<int>(text.Text.size());

    TPreparedText upper = text;
    upper.Text = text.Text.left(split);
    upper.Rect.setBottom(cut);
    // Top alignment keeps the kept lines where they were now that the rect ends at the cut.
    upper.VAlign = TVertAlign::Top;
    head.Texts.push_back(upper);

    TPreparedText lower = text;
    lower.Text = text.Text.mid(split);
    // Line breaks left at the split would otherwise start the continuation with an empty line.
    while (lower.Text.startsWith(u'\n') || lower.Text.startsWith(u'\r'))
        lower.Text.remove(0, 1);
    // The lines below the cut are those of the whole text from line `kept` on: no need to break them again.
    const double lowerHeight = kept < lines.size() ? text.Rect.bottom() - (text.Rect.top() + lines[kept].Top) : text.Gap;
    // The tail rect starts at 0 in the tail's own coordinates and is at least as tall as the part
    // of the original rect below the cut. A text at 100–200 cut at 150, whose first unkept line
    // starts 45 mm down, gets max(50, 200 − 145) = 55.
    lower.Rect = QRectF(text.Rect.left(), 0, text.Rect.width(), std::max(text.Rect.bottom() - cut, lowerHeight));
    lower.VAlign = TVertAlign::Top;
    tail.Texts.push_back(lower);
}

} // namespace

// Replaces each bracketed name in one left-to-right pass: [Date] with context.Date, and a name
// VariableValue knows with its value. [Page#], [TotalPages#] and unknown names stay as written;
// the two page names also set hasPageNumbers, which is never cleared here. An opening bracket with
// no closing one is copied as text, so "a [b" stays "a [b", and substituted values are not scanned
// again.
QString ExpandExpressions(const QString& text, const TBuildContext& context, bool& hasPageNumbers)
{
    QString result;
    int position = 0;
    while (position < text.size()) {
        const int open = text.indexOf(u'[', position);
        const int close = open < 0 ? -1 : text.indexOf(u']', open + 1);
        const int nested = open < 0 ? -1 : text.indexOf(u'[', open + 1);
        if (open < 0 || close < 0) {
            result += text.mid(position);
            break;
        }
        if (nested >= 0 && nested < close) { // "[[x]": the first bracket is plain text
            result += text.mid(position, nested - position);
            position = nested;
            continue;
        }
        result += text.mid(position, open - position);
        const QString name = text.mid(open + 1, close - open - 1);
        const QString expression = text.mid(open, close - open + 1);
        if (name == "Date"_L1) {
            result += context.Date;
        }
        else if (name == "Page#"_L1 || name == "TotalPages#"_L1) {
            hasPageNumbers = true;
            result += expression;
        }
        else {
            // With no VariableValue callback, every other name stays in its brackets.
            const auto value = context.VariableValue ? context.VariableValue(name) : std::nullopt;
            result += value ? *value : expression;
        }
        position = close + 1;
    }
    return result;
}

TLaidBlock LayObjects(const std::vector<std::unique_ptr<TReportObject>>& objects, double width,
                      const TBuildContext& context)
{
    std::vector<Placed> placed;
    // The reserve is needed: laid keeps pointers into placed, so placed must not reallocate while
    // items are pushed, and at most one item per object is added.
    placed.reserve(objects.size());
    std::map<QString, Placed*> laid;
    for (const auto& object : objects) {
        // BeforePrint runs before the visibility test, so it can hide or change an object before
        // it is sized.
        if (context.BeforePrint)
            context.BeforePrint(*object);
        if (!object->Visible)
            continue;
        Placed item;
        item.Object = object.get();
        item.Left = object->Left;
        item.OriginalTop = object->Top;
        item.Width = object->Width;
        item.Height = object->Height;
        if (object->Kind == TObjectKind::Text)
            SizeText(static_cast<const TReportText&>(*object), item, context);
        else if (object->Kind == TObjectKind::Picture)
            SizePicture(static_cast<const TReportPicture&>(*object), item);
        // Taken from the design height, so a text that grew or a picture that took its natural
        // size counts as grown in ShiftDown.
        item.OriginalBottom = item.OriginalTop + object->Height;
        item.Top = item.OriginalTop;
        placed.push_back(item);
        PlaceAcross(*object, placed.back(), width, laid);
        // A later object with the same name replaces the earlier one as the anchor for Follows and
        // LeftAs.
        if (!object->Name.isEmpty())
            laid[object->Name] = &placed.back();
    }
    ShiftDown(placed);

    TLaidBlock block;
    for (const auto& item : placed) {
        switch (item.Object->Kind) {
        case TObjectKind::Text:
            block.Texts.push_back(PrepareText(static_cast<const TReportText&>(*item.Object), item));
            break;
        case TObjectKind::Picture:
            block.Images.push_back(PrepareImage(static_cast<const TReportPicture&>(*item.Object), item));
            break;
        // Cross-tabs are recorded by position only and, like bands, do not add to the block
        // height.
        case TObjectKind::CrossTab:
            block.CrossTabs.push_back({static_cast<const TReportCrossTab*>(item.Object), item.Left, item.Top});
            continue;
        case TObjectKind::Band:
            continue;
        }
        block.Height = std::max(block.Height, item.Bottom());
    }
    return block;
}

TLaidBlock LayBand(TReportBand& band, double width, const TBuildContext& context)
{
    TLaidBlock block = LayObjects(band.Objects, width, context);
    // A band that does not grow keeps its design height even when its content reaches lower; a
    // growing band takes at least its design height.
    block.Height = band.Grows ? std::max(band.Height, block.Height) : band.Height;
    return block;
}

std::pair<TLaidBlock, TLaidBlock> SplitBlock(const TLaidBlock& block, double cut)
{
    // When nothing fits above the cut, the cut is made where asked and goes through the content;
    // this avoids an empty head, so each split still makes progress.
    double clean = CleanCut(block, cut);
    const bool forced = clean <= kEpsilon;
    if (forced)
        clean = cut;

    TLaidBlock head;
    TLaidBlock tail;
    head.Height = clean;
    // Texts wholly above the cut go to the head, texts wholly below go to the tail moved up by the
    // cut, and texts that straddle it are split line by line.
    for (const auto& text : block.Texts) {
        if (text.Rect.bottom() <= clean + kEpsilon) {
            head.Texts.push_back(text);
        }
        else if (text.Rect.top() >= clean - kEpsilon) {
            tail.Texts.push_back(text);
            tail.Texts.back().Rect.translate(0, -clean);
        }
        else {
            SplitText(text, clean, head, tail);
        }
    }
    for (const auto& image : block.Images) {
        const std::vector<double> breaks = ImageBreaks(image);
        const bool atBreak = std::any_of(breaks.begin(), breaks.end(),
                                         [clean](double at) { return std::abs(at - clean) <= kEpsilon; });
        // An image is split only at a break that CleanCut settled on. When the cut was forced, an
        // image starting above it stays whole in the head even though it runs past the cut.
        if (Straddles(image.FrameRect, clean) && atBreak) {
            auto [upper, lower] = SplitImage(image, clean);
            head.Images.push_back(std::move(upper));
            lower.Rect.translate(0, -clean);
            lower.FrameRect.translate(0, -clean);
            tail.Images.push_back(std::move(lower));
            continue;
        }
        if (image.FrameRect.bottom() <= clean + kEpsilon || (forced && image.FrameRect.top() < clean)) {
            head.Images.push_back(image);
            continue;
        }
        tail.Images.push_back(image);
        // Moving the image up by no more than its own top keeps it from starting above the tail's
        // top.
        const double shift = std::min(clean, image.FrameRect.top());
        tail.Images.back().Rect.translate(0, -shift);
        tail.Images.back().FrameRect.translate(0, -shift);
    }
    // The tail is at least the rest of the block, and taller when a split text needs more room
    // than was left below the cut.
    tail.Height = block.Height - clean;
    for (const auto& text : tail.Texts)
        tail.Height = std::max(tail.Height, text.Rect.bottom());
    for (const auto& image : tail.Images)
        tail.Height = std::max(tail.Height, image.FrameRect.bottom());
    return {head, tail};
}

/*
 * Turns a parsed formula into a tree of measured boxes and paints that tree. Each box fixes its
 * Width, Ascent and Descent in its constructor from boxes it already owns, so the tree is built
 * bottom-up and sizes never change afterwards. Paint then walks top-down from a baseline origin,
 * and each parent places its children relative to its own baseline, with y growing downward.
 * LayoutExpression chooses a box for each kind of node, shrinking the font for exponents and
 * indices, while PlaceScripts alone decides how far scripts move up or down. Children are held by
 * unique_ptr, so each box owns its whole subtree.
 */
#include "ui/formula/formula_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

double PixelSize(const TFormulaStyle& style)
{
    // All spacing below is scaled from this value, and fonts made by FormulaFont always carry a
    // pixel size of at least 1.
    return style.Font.pixelSize();
}

// Indices and exponents are set smaller.
TFormulaStyle ScriptStyle(const TFormulaStyle& style)
{
    TFormulaStyle script = style;
    // 20 px gives lround(14.0) = 14, and nested scripts shrink again (14 → 10); the max keeps a 1
    // px font from reaching 0.
    script.Font.setPixelSize(std::max(1, static_cast<int>(std::lround(PixelSize(style) * 0.7))));
    return script;
}

double LineWidth(const TFormulaStyle& style)
{
    // Strokes are 1 px up to a 16 px font and then grow with it, so 32 px gives 2.
    return std::max(1.0, PixelSize(style) / 16.0);
}

class TTextBox : public TFormulaBox {
  public:
    TTextBox(QString text, const TFormulaStyle& style, bool italic) : Text(std::move(text)), Style(style)
    {
        // The style was copied into the member, so setting italic here leaves the caller's style
        // unchanged.
        Style.Font.setItalic(italic);
        const QFontMetricsF metrics(Style.Font);
        Width = metrics.horizontalAdvance(Text);
        // Room for the slant of the last italic letter.
        if (italic && !Text.isEmpty())
            Width += PixelSize(Style) * 0.08;
        // Height comes from the font's metrics and not from the glyphs, so every text box at one
        // size is equally tall, even an empty one.
        Ascent = metrics.ascent();
        Descent = metrics.descent();
    }
    void Paint(QPainter& painter, QPointF origin) const override
    {
        painter.setFont(Style.Font);
        painter.setPen(Style.Color);
        painter.drawText(origin, Text);
    }

  private:
    QString Text;
    TFormulaStyle Style;
};

class TSpaceBox : public TFormulaBox {
  public:
    // With no ascent or descent, a space widens a row without changing its height.
    explicit TSpaceBox(double width) { Width = width; }
    void Paint(QPainter&, QPointF) const override {}
};

class TRowBox : public TFormulaBox {
  public:
    explicit TRowBox(std::vector<TFormulaBoxPtr> boxes) : Boxes(std::move(boxes))
    {
        // Widths add up, and the row's extents are the largest of its children's; an empty row
        // stays 0 by 0.
        for (const TFormulaBoxPtr& box : Boxes) {
            Width += box->Width;
            Ascent = std::max(Ascent, box->Ascent);
            Descent = std::max(Descent, box->Descent);
        }
    }
    void Paint(QPainter& painter, QPointF origin) const override
    {
        for (const TFormulaBoxPtr& box : Boxes) {
            box->Paint(painter, origin);
            // All children share the row's baseline, so only x moves.
            origin.rx() += box->Width;
        }
    }

  private:
    std::vector<TFormulaBoxPtr> Boxes;
};

class TFractionBox : public TFormulaBox {
  public:
    TFractionBox(TFormulaBoxPtr numerator, TFormulaBoxPtr denominator, const TFormulaStyle& style)
        : Numerator(std::move(numerator)), Denominator(std::move(denominator)), Color(style.Color),
          Line(LineWidth(style))
    {
        const double px = PixelSize(style);
        // The bar sits on the font's strike-out line, which is a height above the baseline. At 20
        // px, Line = 1.25, Gap = 2.4 and Pad = 3, so with an axis of 6 and a numerator 20 high,
        // Ascent = 6 + 0.625 + 2.4 + 20 = 29.025.
        Axis = QFontMetricsF(style.Font).strikeOutPos();
        Gap = std::max(1.0, px * 0.12);
        Pad = px * 0.15;
        Width = std::max(Numerator->Width, Denominator->Width) + 2 * Pad;
        // Descent is clamped at 0 for the case where a shallow denominator still ends above the
        // baseline.
        Ascent = Axis + Line / 2 + Gap + Numerator->Height();
        Descent = std::max(0.0, Denominator->Height() + Gap + Line / 2 - Axis);
    }
    void Paint(QPainter& painter, QPointF origin) const override
    {
        // Subtracting moves up. The bar is inset by Pad/2 at each end so that neighbouring
        // fractions do not touch.
        const double bar = origin.y() - Axis;
        painter.setPen(QPen(Color, Line));
        painter.drawLine(QPointF(origin.x() + Pad / 2, bar), QPointF(origin.x() + Width - Pad / 2, bar));
        // The numerator's lowest point ends Gap above the bar's upper edge, the denominator's top
        // starts Gap below its lower edge, and both are centred.
        Numerator->Paint(painter,
                         {origin.x() + (Width - Numerator->Width) / 2, bar - Line / 2 - Gap - Numerator->Descent});
        Denominator->Paint(painter,
                           {origin.x() + (Width - Denominator->Width) / 2, bar + Line / 2 + Gap + Denominator->Ascent});
    }

  private:
    TFormulaBoxPtr Numerator;
    TFormulaBoxPtr Denominator;
    QColor Color;
    double Line;
    double Axis = 0;
    double Gap = 0;
    double Pad = 0;
};

// A base with a raised exponent and/or a lowered index.
class TScriptBox : public TFormulaBox {
  public:
    TScriptBox(TFormulaBoxPtr base, TFormulaBoxPtr superscript, TFormulaBoxPtr subscript, const TFormulaStyle& style)
        : Base(std::move(base)), Super(std::move(superscript)), Sub(std::move(subscript))
    {
        const double px = PixelSize(style);
        // Both scripts go in one column right after the base, so the box's width takes only the
        // wider of the two.
        const TScriptShift shift = PlaceScripts(*Base, Super.get(), Sub.get(), px);
        Raise = shift.Raise;
        Drop = shift.Drop;
        Width = Base->Width;
        Ascent = Base->Ascent;
        Descent = Base->Descent;
        double scripts = 0;
        if (Super) {
            // Each script's top and bottom, as shifted, can push the box's extents out on either
            // side of the baseline.
            Ascent = std::max(Ascent, Raise + Super->Ascent);
            Descent = std::max(Descent, Super->Descent - Raise);
            scripts = Super->Width;
        }
        if (Sub) {
            Descent = std::max(Descent, Drop + Sub->Descent);
            Ascent = std::max(Ascent, Sub->Ascent - Drop);
            scripts = std::max(scripts, Sub->Width);
        }
        // This leaves a small gap after the scripts, 1 px at 20 px.
        Width += scripts + px * 0.05;
    }
    void Paint(QPainter& painter, QPointF origin) const override
    {
        Base->Paint(painter, origin);
        const double x = origin.x() + Base->Width;
        if (Super)
            Super->Paint(painter, {x, origin.y() - Raise});
        if (Sub)
            Sub->Paint(painter, {x, origin.y() + Drop});
    }

  private:
    TFormulaBoxPtr Base;
    TFormulaBoxPtr Super;
    TFormulaBoxPtr Sub;
    double Raise = 0;
    double Drop = 0;
};

// Brackets stretched to the height of what they enclose.
class TFenceBox : public TFormulaBox {
  public:
    TFenceBox(TFormulaBoxPtr content, QString opening, QString closing, const TFormulaStyle& style)
        : Content(std::move(content)), Opening(std::move(opening)), Closing(std::move(closing)), Style(style)
    {
        const QFontMetricsF metrics(Style.Font);
        // The margin keeps the content from touching the stretched bracket ends.
        const double margin = PixelSize(style) * 0.08;
        GlyphAscent = metrics.ascent();
        GlyphHeight = metrics.ascent() + metrics.descent();
        // A bracket is never shorter than the font's own glyph.
        Ascent = std::max(metrics.ascent(), Content->Ascent + margin);
        Descent = std::max(metrics.descent(), Content->Descent + margin);
        OpeningWidth = metrics.horizontalAdvance(Opening);
        Width = OpeningWidth + Content->Width + metrics.horizontalAdvance(Closing);
    }
    void Paint(QPainter& painter, QPointF origin) const override
    {
        PaintGlyph(painter, Opening, origin.x(), origin.y());
        Content->Paint(painter, {origin.x() + OpeningWidth, origin.y()});
        PaintGlyph(painter, Closing, origin.x() + OpeningWidth + Content->Width, origin.y());
    }

  private:
    void PaintGlyph(QPainter& painter, const QString& glyph, double x, double baseline) const
    {
        painter.save();
        painter.setFont(Style.Font);
        painter.setPen(Style.Color);
        painter.translate(x, baseline - Ascent);
        // The glyph is scaled vertically only: its full font height is stretched to the box's
        // height, for example 24 → 48 gives a factor of 2, while its width stays OpeningWidth.
        painter.scale(1.0, Height() / GlyphHeight);
        painter.drawText(QPointF(0, GlyphAscent), glyph);
        painter.restore();
    }

    TFormulaBoxPtr Content;
    QString Opening;
    QString Closing;
    TFormulaStyle Style;
    double GlyphAscent = 0;
    double GlyphHeight = 1;
    double OpeningWidth = 0;
};

class TRadicalBox : public TFormulaBox {
  public:
    TRadicalBox(TFormulaBoxPtr content, const TFormulaStyle& style)
        : Content(std::move(content)), Color(style.Color), Line(LineWidth(style))
    {
        const double px = PixelSize(style);
        const QFontMetricsF metrics(style.Font);
        Gap = std::max(1.0, px * 0.12);
        // Sign is the width of the check mark. The content starts at Sign + Gap, and the overline
        // runs on Gap beyond it.
        Sign = px * 0.6;
        Ascent = std::max(metrics.ascent(), Content->Ascent + Gap + Line);
        Descent = std::max(metrics.descent() * 0.5, Content->Descent + Line);
        Width = Sign + Content->Width + 2 * Gap;
    }
    void Paint(QPainter& painter, QPointF origin) const override
    {
        const double x = origin.x();
        // The pen is centred on the path, so moving it in by half a line keeps the stroke inside
        // the box.
        const double top = origin.y() - Ascent + Line / 2;
        const double bottom = origin.y() + Descent - Line / 2;
        // This is where the short tick starts: with Ascent 30 and Descent 10 it sits 7 above the
        // baseline.
        const double middle = origin.y() - (Ascent - Descent) * 0.35;
        QPainterPath path(QPointF(x + Sign * 0.05, middle + Sign * 0.1));
        path.lineTo(x + Sign * 0.3, middle);
        path.lineTo(x + Sign * 0.55, bottom);
        path.lineTo(x + Sign, top);
        path.lineTo(x + Width, top);
        painter.save();
        // Flat caps and mitre joins keep the corners sharp and end the overline exactly at Width.
        painter.setPen(QPen(Color, Line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.restore();
        Content->Paint(painter, {x + Sign + Gap, origin.y()});
    }

  private:
    TFormulaBoxPtr Content;
    QColor Color;
    double Line;
    double Gap = 0;
    double Sign = 0;
};

// A variable name with an optional exponent; "U_1" and "R12" get their index set below the name,
// under the exponent.
TFormulaBoxPtr LayoutScripted(const QString& name, TFormulaBoxPtr exponent, const TFormulaStyle& style)
{
    // The lazy base takes the shortest prefix that still lets the rest match. "R12" splits into R
    // and 12, and "x2_a" into x2 and a, while "a_" does not match because "_" needs at least one
    // character after it.
    static const QRegularExpression indexed(u"^(.+?)(?:_(.+)|(\\d+))$"_s);
    const QRegularExpressionMatch match = indexed.match(name);
    QString base = name;
    TFormulaBoxPtr index;
    // A base made only of blanks is rejected, and the whole name is kept as it stands.
    if (match.hasMatch() && !match.captured(1).trimmed().isEmpty()) {
        base = match.captured(1);
        const QString text = match.captured(2).isEmpty() ? match.captured(3) : match.captured(2);
        index = std::make_unique<TTextBox>(text, ScriptStyle(style), false);
    }
    auto baseBox = std::make_unique<TTextBox>(base, style, true);
    // Without index or exponent, the name is a plain italic text box and no script box is needed.
    if (!index && !exponent)
        return baseBox;
    return std::make_unique<TScriptBox>(std::move(baseBox), std::move(exponent), std::move(index), style);
}

bool IsAdditiveNode(const TFormulaExpr& e)
{
    return e.Kind == TExprKind::Binary && (e.Text == u"+"_s || e.Text == u"-"_s);
}

// A bracketed operand of a fraction or an exponent loses its brackets: the layout shows the grouping.
const TFormulaExpr& WithoutBrackets(const TFormulaExpr& e)
{
    // Only one level is removed: the operand of a Group is Items[0], which may itself be a Group.
    return e.Kind == TExprKind::Group ? e.Items[0] : e;
}

TFormulaBoxPtr Fenced(TFormulaBoxPtr content, const TFormulaStyle& style)
{
    return std::make_unique<TFenceBox>(std::move(content), u"("_s, u")"_s, style);
}

// An operator with a little room on either side.
TFormulaBoxPtr Operator(const QString& symbol, double room, const TFormulaStyle& style)
{
    // At 20 px, the gap on each side is 4.4 px for "+" and "-" and 2.4 px for "*", following the
    // room chosen in LayoutBinary.
    const double space = PixelSize(style) * room;
    std::vector<TFormulaBoxPtr> boxes;
    boxes.push_back(std::make_unique<TSpaceBox>(space));
    boxes.push_back(LayoutText(symbol, style));
    boxes.push_back(std::make_unique<TSpaceBox>(space));
    return LayoutRow(std::move(boxes));
}

TFormulaBoxPtr Pair(TFormulaBoxPtr first, TFormulaBoxPtr second)
{
    std::vector<TFormulaBoxPtr> boxes;
    boxes.push_back(std::move(first));
    boxes.push_back(std::move(second));
    return LayoutRow(std::move(boxes));
}

TFormulaBoxPtr Triple(TFormulaBoxPtr first, TFormulaBoxPtr second, TFormulaBoxPtr third)
{
    std::vector<TFormulaBoxPtr> boxes;
    boxes.push_back(std::move(first));
    boxes.push_back(std::move(second));
    boxes.push_back(std::move(third));
    return LayoutRow(std::move(boxes));
}

QString OperatorSymbol(const QString& op)
{
    if (op == u"-"_s)
        return QString(QChar(0x2212)); // minus sign
    if (op == u"*"_s)
        return QString(QChar(0x00B7)); // middle dot
    return op;
}

TFormulaBoxPtr LayoutBinary(const TFormulaExpr& e, const TFormulaStyle& style)
{
    const TFormulaExpr& left = e.Items[0];
    const TFormulaExpr& right = e.Items[1];
    // Both operands lose their brackets because the bar already shows the grouping.
    if (e.Text == u"/"_s)
        return std::make_unique<TFractionBox>(LayoutExpression(WithoutBrackets(left), style),
                                              LayoutExpression(WithoutBrackets(right), style), style);
    if (e.Text == u"^"_s) {
        TFormulaBoxPtr exponent = LayoutExpression(WithoutBrackets(right), ScriptStyle(style));
        // A name's index and the exponent share one script box, so "U_1^2" puts 2 directly above 1
        // instead of nesting script boxes.
        if (left.Kind == TExprKind::Name)
            return LayoutScripted(left.Text, std::move(exponent), style);
        return std::make_unique<TScriptBox>(LayoutExpression(left, style), std::move(exponent), nullptr, style);
    }
    TFormulaBoxPtr rightBox = LayoutExpression(right, style);
    // Additive operators group to the right, so "a-b-c" is a-(b-c): say so.
    if (e.Text == u"-"_s && IsAdditiveNode(right))
        rightBox = Fenced(std::move(rightBox), style);
    // Only the right operand of "-" is fenced; "a+(b-c)" has the same value either way, so it gets
    // no brackets.
    const double room = e.Text == u"*"_s ? 0.12 : 0.22;
    return Triple(LayoutExpression(left, style), Operator(OperatorSymbol(e.Text), room, style), std::move(rightBox));
}

} // namespace

TScriptShift PlaceScripts(const TFormulaBox& base, const TFormulaBox* superscript, const TFormulaBox* subscript,
                          double pixelSize)
{
    TScriptShift shift;
    // The index goes down by at least a quarter of the font size, or further for a base with a
    // deep descent.
    if (subscript)
        shift.Drop = std::max(pixelSize * 0.25, base.Descent * 0.8);
    if (!superscript)
        return shift;
    const double clearance = pixelSize * 0.1;
    // Worked case at 20 px, with a base of ascent 19 and descent 5, an exponent of ascent 13 and
    // descent 4, and an index of ascent 13. Drop = max(5, 4) = 5 and Raise = max(9, 11.2) = 11.2.
    shift.Raise = std::max(pixelSize * 0.45, base.Ascent - superscript->Ascent * 0.6);
    // A deep exponent goes up by its depth rather than down into the baseline or the index.
    shift.Raise = std::max(shift.Raise, superscript->Descent + clearance);
    if (subscript)
        shift.Raise = std::max(shift.Raise, superscript->Descent + subscript->Ascent - shift.Drop + clearance);
    return shift;
}

QFont FormulaFont(int pixelSize)
{
    // The serif style hint lets Qt pick another serif font when this family is not installed.
    QFont font(u"DejaVu Serif"_s);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

TFormulaStyle FormulaStyleAtPoints(int points)
{
    // Points are converted at 96 dpi: 12 pt becomes 16 px, and 10 pt becomes 13.33, which rounds
    // to 13.
    return {FormulaFont(static_cast<int>(std::lround(points * 96.0 / 72.0))), Qt::black};
}

TFormulaBoxPtr LayoutText(const QString& text, const TFormulaStyle& style)
{
    return std::make_unique<TTextBox>(text, style, false);
}

TFormulaBoxPtr LayoutRow(std::vector<TFormulaBoxPtr> boxes)
{
    return std::make_unique<TRowBox>(std::move(boxes));
}

TFormulaBoxPtr LayoutName(const QString& name, const TFormulaStyle& style)
{
    return LayoutScripted(name, nullptr, style);
}

std::vector<TFormulaBoxPtr> LayoutNameEquals(const QString& name, const TFormulaStyle& style)
{
    std::vector<TFormulaBoxPtr> boxes;
    boxes.push_back(LayoutName(name, style));
    // The equals sign is upright text with its spaces included in the string.
    boxes.push_back(LayoutText(u" = "_s, style));
    return boxes;
}

TFormulaBoxPtr LayoutExpression(const TFormulaExpr& e, const TFormulaStyle& style)
{
    switch (e.Kind) {
    case TExprKind::Empty:
        // An empty formula still gets a line's height from the font, although it has no width.
        return LayoutText(QString(), style);
    case TExprKind::Number:
    case TExprKind::Plain:
        return LayoutText(e.Text, style);
    case TExprKind::Name:
        return LayoutName(e.Text, style);
    case TExprKind::Function:
        if (e.Text == u"sqrt"_s)
            return std::make_unique<TRadicalBox>(LayoutExpression(e.Items[0], style), style);
        return Pair(LayoutText(e.Text, style), Fenced(LayoutExpression(e.Items[0], style), style));
    case TExprKind::Group:
        // The group's Text holds its brackets: the first character opens and the rest closes.
        return std::make_unique<TFenceBox>(LayoutExpression(e.Items[0], style), e.Text.left(1), e.Text.mid(1), style);
    case TExprKind::Unary: {
        TFormulaBoxPtr operand = LayoutExpression(e.Items[0], style);
        // A sign before a sum or difference keeps its brackets, so "-(a+b)" is not shown as
        // "−a+b".
        if (IsAdditiveNode(e.Items[0]))
            operand = Fenced(std::move(operand), style);
        return Pair(LayoutText(OperatorSymbol(e.Text), style), std::move(operand));
    }
    case TExprKind::Binary:
        return LayoutBinary(e, style);
    case TExprKind::Row: {
        std::vector<TFormulaBoxPtr> boxes;
        for (const TFormulaExpr& item : e.Items)
            boxes.push_back(LayoutExpression(item, style));
        return LayoutRow(std::move(boxes));
    }
    }
    // A kind that none of the cases above handles is shown as its text.
    return LayoutText(e.Text, style);
}

#include "reports/report_formula.h"

#include "qt/text_convert.h"
#include "ui/formula/formula_layout.h"
#include "ui/formula/formula_tree.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The Formula object of the templates: 195.9 × 44 mm at 96 pixels per inch.
constexpr double kFrameWidth = 740;
constexpr double kFrameHeight = 166;
constexpr int kLargestSize = 14;
constexpr int kSmallestSize = 8; // points: below this a printed formula is hard to read
constexpr int kWrappedSize = 10;
constexpr double kMargin = 5;
constexpr double kLineSpacing = 0.4; // of a line's height, between wrapped lines

struct PlacedBox {
    std::shared_ptr<TFormulaBox> Box;
    QPointF Origin; // left end of its baseline
};

std::shared_ptr<TReportDrawing> DrawingOf(std::vector<PlacedBox> boxes, QSizeF size)
{
    auto drawing = std::make_shared<TReportDrawing>();
    drawing->Size = size;
    drawing->Paint = [boxes = std::move(boxes)](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (const auto& placed : boxes)
            placed.Box->Paint(painter, placed.Origin);
    };
    return drawing;
}

TFormulaBoxPtr Typeset(const QString& formula, const TFormulaStyle& style)
{
    return LayoutExpression(ParseFormulaForTypesetting(formula), style);
}

// name = formula tail on one line.
std::shared_ptr<TFormulaBox> OneLine(const QString& name, const QString& formula, const QString& tail, int points)
{
    const TFormulaStyle style = FormulaStyleAtPoints(points);
    std::vector<TFormulaBoxPtr> chain = LayoutNameEquals(name, style);
    chain.push_back(Typeset(formula, style));
    chain.push_back(LayoutText(tail, style));
    return LayoutRow(std::move(chain));
}

QSizeF SizeOf(const TFormulaBox& line)
{
    return {line.Width + 2 * kMargin, line.Height() + 2 * kMargin};
}

std::shared_ptr<const TReportDrawing> OneLineDrawing(const std::shared_ptr<TFormulaBox>& line)
{
    return DrawingOf({{line, QPointF(kMargin, kMargin + line->Ascent)}}, SizeOf(*line));
}

// Lines of pieces no wider than the frame: the first after the name, the others under the formula.
std::shared_ptr<const TReportDrawing> Wrapped(const QString& name, const std::vector<QString>& terms,
                                              const QString& tail)
{
    const TFormulaStyle style = FormulaStyleAtPoints(kWrappedSize);
    std::shared_ptr<TFormulaBox> head = LayoutRow(LayoutNameEquals(name, style));
    const double indent = head->Width;

    auto lineBox = [&](QString text, bool last) {
        text = text.trimmed();
        std::vector<TFormulaBoxPtr> chain;
        if (text.startsWith(u'+') || text.startsWith(u'-')) {
            chain.push_back(LayoutText(text.startsWith(u'+') ? u"+ "_s : u"\u2212 "_s, style));
            text = text.mid(1);
        }
        chain.push_back(Typeset(text, style));
        if (last)
            chain.push_back(LayoutText(tail, style));
        return std::shared_ptr<TFormulaBox>(LayoutRow(std::move(chain)));
    };
    struct TLine {
        QString Text;
        std::shared_ptr<TFormulaBox> Fitted; // typeset without the tail once it took a second term
    };
    std::vector<TLine> lines;
    for (const auto& term : terms) {
        if (!lines.empty()) {
            auto candidate = lineBox(lines.back().Text + term, false);
            if (indent + candidate->Width + 2 * kMargin <= kFrameWidth) {
                lines.back().Text += term;
                lines.back().Fitted = std::move(candidate);
                continue;
            }
        }
        lines.push_back({term, nullptr});
    }

    std::vector<PlacedBox> boxes;
    std::vector<double> breaks; // halfway between lines: a long formula goes on over further sheets
    double y = kMargin;
    double width = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        const auto box = last || !lines[i].Fitted ? lineBox(lines[i].Text, last) : lines[i].Fitted;
        const double ascent = std::max(box->Ascent, i == 0 ? head->Ascent : 0.0);
        const double descent = std::max(box->Descent, i == 0 ? head->Descent : 0.0);
        if (i == 0)
            boxes.push_back({head, QPointF(kMargin, y + ascent)});
        width = std::max(width, indent + box->Width);
        boxes.push_back({box, QPointF(kMargin + indent, y + ascent)});
        y += ascent + descent;
        if (i + 1 < lines.size()) {
            breaks.push_back(y + kLineSpacing * (ascent + descent) / 2);
            y += kLineSpacing * (ascent + descent);
        }
    }
    auto drawing = DrawingOf(std::move(boxes), QSizeF(width + 2 * kMargin, y + kMargin));
    drawing->Breaks = std::move(breaks);
    return drawing;
}

} // namespace

std::vector<QString> TopLevelTerms(const QString& formula)
{
    // Token by token as the typesetter reads the text, so that a line never ends inside a number or a
    // bracket that the picture shows whole.
    std::vector<QString> terms;
    int depth = 0;
    int start = 0;
    bool afterOperand = false; // the last token is a number, a name or a closing bracket
    for (int i = 0, end = 0; i < formula.size(); i = end) {
        end = FormulaTokenEnd(formula, i);
        const QChar c = formula[i];
        if (IsOpeningBracket(c)) {
            ++depth;
            afterOperand = false;
        }
        else if (IsClosingBracket(c)) {
            depth = std::max(0, depth - 1);
            afterOperand = true;
        }
        else if (IsFormulaOperator(c)) {
            // After another operator or an opening bracket a sign is its operand's own.
            if (depth == 0 && afterOperand && (c == u'+' || c == u'-')) {
                terms.push_back(formula.mid(start, i - start));
                start = i;
            }
            afterOperand = false;
        }
        else if (!QStringView(formula).sliced(i, end - i).trimmed().isEmpty()) {
            afterOperand = true; // blanks alone leave the last token in force
        }
    }
    terms.push_back(formula.mid(start));
    return terms;
}

std::shared_ptr<const TReportDrawing> ReportFormulaDrawing(const QString& name, const QString& formula,
                                                           const std::string& unit)
{
    const QString unitText = ToQt(unit);
    const QString tail = unitText.trimmed().isEmpty() ? u" "_s : u",  "_s + unitText;
    std::shared_ptr<TFormulaBox> line;
    for (int points = kLargestSize; points >= kSmallestSize; --points) {
        line = OneLine(name, formula, tail, points);
        const QSizeF size = SizeOf(*line);
        if (size.width() <= kFrameWidth && size.height() <= kFrameHeight)
            return OneLineDrawing(line);
    }
    const std::vector<QString> terms = TopLevelTerms(formula);
    if (terms.size() > 1)
        return Wrapped(name, terms, tail);
    // A single term too wide even at the smallest size, the last one tried: the frame scales the
    // picture down to its width.
    return OneLineDrawing(line);
}

/*
 * Paints a Pareto layout with a QPainter in pixel units, and builds the report drawing that
 * repeats the same painting at a size fixed for the report. Positions are derived from the size:
 * the axis font's line height sets the top and bottom bands, the plot is split into equal rows,
 * FitNames picks the names' font and column width, and the share and cumulative columns are laid
 * from the right edge inward. Bars are scaled to the axis maximum of the layout, while the
 * running-total line uses a fixed 0–100 scale over the same width.
 */
#include "reports/pareto/pareto_painter.h"

#include "qt/text_convert.h"
#include "reports/charts/chart_font.h"
#include "text/language.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMargin = 8;
constexpr double kGap = 6;
constexpr double kTick = 4;
constexpr int kAxisFont = 12;   // pixels
constexpr int kLargestName = 13; // pixels
constexpr int kSmallestName = 7;
constexpr double kMostNameShare = 0.4; // of the width, for the names
constexpr double kThickestBar = 36;
constexpr double kDrawingWidth = 960;
constexpr double kRowHeight = 40;
constexpr double kLowest = 240;
constexpr double kHighest = 460; // with the heading and the end-of-report mark, a landscape A4 page
const QColor kLineColour(170, 20, 40);
const QColor kGridColour(220, 220, 220);

// text broken into lines no wider than width, between words where it can, else anywhere.
QStringList Lines(const QString& text, const QFont& font, double width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // Each line gets the width before its text span is read; trimmed drops the spaces left at a
    // break.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// The names' font, the width of their column and each name's lines, fitted to rows of rowHeight.
struct Names {
    QFont Font;
    double Width = 0;
    std::vector<QStringList> Lines;
};

// Tries font sizes from 13 down to 7 pixels. At each size the column is the widest name plus 2
// pixels, capped at 40 % of the width, and every name is wrapped into it; the first size at which
// the name with the most lines fits in rowHeight is returned.
Names FitNames(const TParetoLayout& layout, double width, double rowHeight)
{
    Names names;
    for (int pixels = kLargestName; pixels >= kSmallestName; --pixels) {
        names.Font = ChartFont(pixels);
        const QFontMetricsF metrics(names.Font);
        double widest = 0;
        for (const auto& row : layout.Rows)
            widest = std::max(widest, metrics.horizontalAdvance(row.Label));
        names.Width = std::min(std::ceil(widest) + 2, kMostNameShare * width);
        names.Lines.clear();
        // Starts at 1 so an empty layout still needs one line per row.
        qsizetype most = 1;
        for (const auto& row : layout.Rows) {
            names.Lines.push_back(Lines(row.Label, names.Font, names.Width));
            most = std::max(most, names.Lines.back().size());
        }
        if (most * metrics.lineSpacing() <= rowHeight)
            return names;
    }
    // Not even the smallest font fits: the lines that fit, the last one ending in "…".
    const QFontMetricsF metrics(names.Font);
    // For example, rowHeight 30 and line spacing 11 give 2 lines: a longer name keeps its first
    // line and has the rest joined and elided into the second. At least one line is kept even when
    // the row is lower than a line.
    const auto fitting = std::max<qsizetype>(1, static_cast<qsizetype>(rowHeight / metrics.lineSpacing()));
    for (QStringList& lines : names.Lines)
        if (lines.size() > fitting) {
            const QString rest = lines.mid(fitting - 1).join(u' ');
            lines = lines.mid(0, fitting - 1);
            lines << metrics.elidedText(rest, Qt::ElideRight, names.Width);
        }
    return names;
}

QString BarsAxisTitle()
{
    return ToQt(Msg("Внесок у сумарну невизначеність, %", "Вклад в суммарную неопределенность, %",
                    "Contribution to the combined uncertainty, %"));
}

QString ShareHeading()
{
    return ToQt(Msg("Внесок", "Вклад", "Share"));
}

QString CumulativeHeading()
{
    return ToQt(Msg("Накопичено", "Накоплено", "Cumulative"));
}

QString CumulativeAxisTitle()
{
    return ToQt(Msg("Накопичений внесок, %", "Накопленный вклад, %", "Cumulative contribution, %"));
}

} // namespace

void PaintParetoChart(QPainter& painter, const TParetoLayout& layout, const QSizeF& size)
{
    // save and restore keep the caller's painter state; every pen, brush and font set below is
    // undone at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(), size), Qt::white);

    const QFont axisFont = ChartFont(kAxisFont);
    const QFontMetricsF axisMetrics(axisFont);
    const double line = axisMetrics.lineSpacing();
    // The shares and their running total in two columns on the right, clear of the bars and the line.
    const double number = axisMetrics.horizontalAdvance(ParetoPercentText(100));
    const double shareWidth = std::max(number, axisMetrics.horizontalAdvance(ShareHeading()));
    const double cumulativeWidth = std::max(number, axisMetrics.horizontalAdvance(CumulativeHeading()));
    // The top band holds the cumulative title and numbers (two lines), the ticks and 2 spare
    // pixels; the bottom band holds the bars' numbers and title in the same way.
    const double top = kMargin + 2 * line + kTick + 2;
    const double bottom = size.height() - kMargin - 2 * line - kTick - 4;
    // At least one row, so an empty layout divides by 1; rowHeight is at least 1 pixel when the
    // size is tiny.
    const size_t rows = std::max<size_t>(layout.Rows.size(), 1);
    const double rowHeight = std::max(1.0, (bottom - top) / static_cast<double>(rows));
    const Names names = FitNames(layout, size.width(), rowHeight);
    const double left = kMargin + names.Width + kGap;
    const double cumulativeLeft = size.width() - kMargin - cumulativeWidth;
    const double shareLeft = cumulativeLeft - 2 * kGap - shareWidth;
    // right is kept at least one pixel to the right of left, so width stays positive in barX.
    const double right = std::max(left + 1, shareLeft - 3 * kGap);
    const double width = right - left;
    // For example, with an axis Maximum of 40, a 20 % bar ends halfway across, while a running
    // total of 20 % stands a fifth of the way across.
    const auto barX = [&](double percent) { return left + width * percent / layout.Axis.Maximum; };
    const auto lineX = [&](double percent) { return left + width * percent / 100; };

    // The bars' axis: grid lines across the plot, numbers and title below.
    painter.setFont(axisFont);
    for (size_t i = 0; i < layout.Axis.Ticks.size(); ++i) {
        const double x = barX(layout.Axis.Ticks[i]);
        painter.setPen(QPen(kGridColour, 1));
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + kTick));
        // An 80-pixel box centred on the tick holds its number.
        painter.drawText(QRectF(x - 40, bottom + kTick, 80, line), Qt::AlignHCenter | Qt::AlignTop, layout.Axis.Texts[i]);
    }
    painter.drawText(QRectF(left, bottom + kTick + line + 2, width, line), Qt::AlignHCenter | Qt::AlignTop,
                     BarsAxisTitle());
    painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    painter.drawLine(QPointF(left, top), QPointF(left, bottom));

    // The running total's axis above, in the line's colour.
    painter.setPen(QPen(kLineColour, 1));
    painter.drawLine(QPointF(left, top), QPointF(right, top));
    // Fixed ticks 0, 20, …, 100 for the running total, whatever the bars' axis is.
    for (int percent = 0; percent <= 100; percent += 20) {
        const double x = lineX(percent);
        painter.drawLine(QPointF(x, top - kTick), QPointF(x, top));
        painter.drawText(QRectF(x - 40, top - kTick - line, 80, line), Qt::AlignHCenter | Qt::AlignBottom,
                         QString::number(percent));
    }
    painter.drawText(QRectF(left, kMargin, width, line), Qt::AlignHCenter | Qt::AlignTop, CumulativeAxisTitle());
    painter.drawText(QRectF(cumulativeLeft, top - kTick - line, cumulativeWidth, line), Qt::AlignRight | Qt::AlignBottom,
                     CumulativeHeading());
    painter.setPen(Qt::black);
    painter.drawText(QRectF(shareLeft, top - kTick - line, shareWidth, line), Qt::AlignRight | Qt::AlignBottom,
                     ShareHeading());

    // The rows: name, bar, share.
    const double thickness = std::min(kThickestBar, rowHeight * 0.7);
    std::vector<QPointF> running;
    for (size_t i = 0; i < layout.Rows.size(); ++i) {
        const TParetoRow& row = layout.Rows[i];
        const double middle = top + rowHeight * (static_cast<double>(i) + 0.5);
        painter.setFont(names.Font);
        painter.setPen(Qt::black);
        const double lineHeight = QFontMetricsF(names.Font).lineSpacing();
        const QStringList& lines = names.Lines[i];
        // A name's lines are centred on the row: two lines of 15 pixels start 15 pixels above the
        // middle.
        double y = middle - lineHeight * static_cast<double>(lines.size()) / 2;
        for (const QString& text : lines) {
            painter.drawText(QRectF(kMargin, y, names.Width, lineHeight), Qt::AlignRight | Qt::AlignVCenter, text);
            y += lineHeight;
        }
        // The bar's length is its share on the bars' scale, from the left axis.
        const QRectF bar(left, middle - thickness / 2, barX(row.Percent) - left, thickness);
        painter.setPen(QPen(row.Color.darker(140), 1));
        painter.setBrush(row.Color);
        painter.drawRect(bar);
        painter.setBrush(Qt::NoBrush);
        painter.setFont(axisFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(shareLeft, middle - line / 2, shareWidth, line), Qt::AlignRight | Qt::AlignVCenter,
                         row.Mark);
        painter.setPen(kLineColour);
        painter.drawText(QRectF(cumulativeLeft, middle - line / 2, cumulativeWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter,
                         layout.Shared ? ParetoPercentText(row.Cumulative) : QStringLiteral("-"));
        running.emplace_back(lineX(row.Cumulative), middle);
    }
    // The line joins each row's running total at the row's middle and is drawn only when the
    // shares mean something.
    if (layout.Shared && !running.empty()) {
        painter.setPen(QPen(kLineColour, 2));
        painter.drawPolyline(running.data(), static_cast<int>(running.size()));
        painter.setBrush(kLineColour);
        for (const QPointF& point : running)
            painter.drawEllipse(point, 3, 3);
        painter.setBrush(Qt::NoBrush);
    }
    painter.restore();
}

std::shared_ptr<const TReportDrawing> ParetoDrawing(const TParetoLayout& layout)
{
    auto drawing = std::make_shared<TReportDrawing>();
    // Height is the margins, four 15-pixel text lines, two tick lengths and 40 per row, that is 84
    // + 40 per row, clamped to 240–460: 1 row gives 124 and becomes 240, 5 rows give 284, and 16
    // rows give 724 and become 460.
    const double height = 2 * kMargin + 4 * 15 + 2 * kTick + kRowHeight * static_cast<double>(layout.Rows.size());
    drawing->Size = QSizeF(kDrawingWidth, std::clamp(height, kLowest, kHighest));
    // The lambda holds its own copies of layout and size, so the drawing can be painted after the
    // layout passed in is gone.
    drawing->Paint = [layout, size = drawing->Size](QPainter& painter) { PaintParetoChart(painter, layout, size); };
    return drawing;
}

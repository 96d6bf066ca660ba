/*
 * Draws prepared pages with QPainter. PaintPreparedPage scales one page into a target rectangle,
 * so the same call serves the preview widget and a printed or PDF sheet. PaintPagesOnDevice sends
 * a list of pages to a paged device, one sheet per page. Page coordinates are millimetres and are
 * turned into layout units through kLayoutUnitsPerMm before painting.
 */
#include "reports/engine/page_painter.h"

#include "reports/engine/text_layout.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// Frame sides of rect (layout units); the pen is never thinner than one device pixel.
void DrawFrame(QPainter& painter, const QRectF& rect, uint8_t sides, double width, double minimum)
{
    if (sides == FrameNone)
        return;
    // width is in millimetres; minimum is one device pixel in layout units, so a hairline frame
    // stays visible at any zoom. Square caps close the corners where two sides meet.
    QPen pen(Qt::black, std::max(width * kLayoutUnitsPerMm, minimum));
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    const QRectF r(rect.topLeft() * kLayoutUnitsPerMm, rect.size() * kLayoutUnitsPerMm);
    if (sides & FrameLeft)
        painter.drawLine(r.topLeft(), r.bottomLeft());
    if (sides & FrameTop)
        painter.drawLine(r.topLeft(), r.topRight());
    if (sides & FrameRight)
        painter.drawLine(r.topRight(), r.bottomRight());
    if (sides & FrameBottom)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
}

QPageLayout SheetLayout(const TPreparedPage& page)
{
    // The size is given short side first, and Landscape turns the sheet, so a 297 × 210 landscape
    // page becomes 210 × 297 turned. With no margins, page coordinates start at the paper edge.
    const QSizeF portrait(std::min(page.Width, page.Height), std::max(page.Width, page.Height));
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), page.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

void PaintDrawing(QPainter& painter, const TReportDrawing& drawing, const QRectF& rect)
{
    if (drawing.Size.isEmpty() || !drawing.Paint)
        return;
    painter.save();
    painter.translate(rect.topLeft());
    // Maps the drawing's own size onto rect, scaling the two axes separately.
    painter.scale(rect.width() / drawing.Size.width(), rect.height() / drawing.Size.height());
    drawing.Paint(painter);
    painter.restore();
}

void PaintPreparedPage(QPainter& painter, const TPreparedPage& page, const QRectF& target, bool paper)
{
    painter.save();
    painter.translate(target.topLeft());
    // After this scale one painter unit is one layout unit, so pixel below is one device pixel
    // measured in layout units.
    const double scale = target.width() / (page.Width * kLayoutUnitsPerMm);
    painter.scale(scale, scale);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (paper)
        painter.fillRect(QRectF(0, 0, page.Width * kLayoutUnitsPerMm, page.Height * kLayoutUnitsPerMm), Qt::white);
    const double pixel = 1.0 / scale;
    // Images are painted first so that texts and their frames lie over them.
    for (const auto& image : page.Images) {
        const QRectF rect(image.Rect.topLeft() * kLayoutUnitsPerMm, image.Rect.size() * kLayoutUnitsPerMm);
        if (image.Drawing)
            PaintDrawing(painter, *image.Drawing, rect);
        else if (!image.Image.isNull())
            painter.drawImage(rect, image.Image);
        DrawFrame(painter, image.FrameRect, image.Frame, 0.2, pixel);
    }
    for (const auto& text : page.Texts) {
        painter.setPen(Qt::black);
        DrawPreparedText(painter, text);
        DrawFrame(painter, text.Rect, text.Frame, text.FrameWidth, pixel);
    }
    painter.restore();
}

bool PaintPagesOnDevice(QPagedPaintDevice& device, const std::vector<TPreparedPage>& pages)
{
    if (pages.empty())
        return false;
    // Full-page mode puts the origin at the paper edge rather than at the printable area, matching
    // the zero margins of SheetLayout.
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setFullPage(true);
    // The first sheet's layout is set before begin, which opens the first page; each later sheet
    // sets its layout before newPage.
    device.setPageLayout(SheetLayout(pages.front()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            device.setPageLayout(SheetLayout(pages[i]));
            if (!device.newPage())
                return false;
        }
        PaintPreparedPage(painter, pages[i], QRectF(0, 0, device.width(), device.height()), false);
    }
    return painter.end();
}

/*
 * Lays out the name in blue, an equals sign and the parsed formula as one row of boxes, then
 * paints that row onto a white RGB image with a fixed margin on every side.
 */
#include "ui/formula/formula_picture.h"

#include "ui/formula/formula_layout.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int Margin = 5;

QImage Render(const TFormulaBox& chain)
{
    // Sizes round up: a row 20.3 wide gives 21 + 2*5 = 31 pixels, so no fractional edge is
    // clipped.
    QImage image(static_cast<int>(std::ceil(chain.Width)) + 2 * Margin,
                 static_cast<int>(std::ceil(chain.Height())) + 2 * Margin, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    chain.Paint(painter, QPointF(Margin, Margin + chain.Ascent));
    return image;
}

} // namespace

QImage PaintFormula(const QString& name, const QString& formula, int size)
{
    const TFormulaStyle style = FormulaStyleAtPoints(size);
    std::vector<TFormulaBoxPtr> chain = LayoutNameEquals(name, {style.Font, Qt::blue});
    chain.push_back(LayoutExpression(ParseFormulaForTypesetting(formula), style));
    return Render(*LayoutRow(std::move(chain)));
}

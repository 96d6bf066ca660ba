#pragma once
// Draws the Pareto chart on any painter at any size: horizontal bars top down with the inputs' whole
// names beside them, the bars' axis below, the running total of the shares as a line with its own
// 0–100 % axis above, and each row's share and running total as numbers in two columns on the right. The window paints it on the screen, the report
// keeps it as a drawing, so a PDF holds lines and text.
#include "reports/engine/report_template.h"
#include "reports/pareto/pareto_layout.h"

#include <QSizeF>

#include <memory>

class QPainter;

// size: pixels at 96 per inch; the names' font shrinks (down to 7 pixels) until every name fits its row.
void PaintParetoChart(QPainter& painter, const TParetoLayout& layout, const QSizeF& size);

// The chart for the report: 960 pixels wide (254 mm), as tall as its rows want, at most 460.
std::shared_ptr<const TReportDrawing> ParetoDrawing(const TParetoLayout& layout);

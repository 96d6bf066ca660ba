#pragma once
// Draws the Monte Carlo chart on any painter at any size: the histogram as filled steps, the GUM
// density as a line, the intervals' ends as vertical lines, both axes with their numbers and titles
// (and the shift of their numbers, "×10⁻³ + 1234567.8"), the legend below. The window paints it on the
// screen, the report keeps it as a drawing, so a PDF holds lines and text.
#include "reports/engine/report_template.h"
#include "reports/montecarlo/monte_carlo_chart.h"

#include <QSizeF>

#include <memory>

class QPainter;

// size: pixels at 96 per inch.
void PaintMonteCarloChart(QPainter& painter, const TMonteCarloChart& chart, const QSizeF& size);

// The chart for the report, laid out for a frame of frameMm millimetres.
std::shared_ptr<const TReportDrawing> MonteCarloDrawing(const TMonteCarloChart& chart, const QSizeF& frameMm);

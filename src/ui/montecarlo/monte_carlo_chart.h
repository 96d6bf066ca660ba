#pragma once
// The picture of a Monte Carlo result: the histogram of the output as a probability density, the GUM
// density over it, and the GUM interval and both Monte Carlo intervals as vertical lines. Used by the
// Monte Carlo window and, as an 800 x 500 image, by the report.
#include "montecarlo/monte_carlo.h"

#include <QImage>

class QChart;

// Removes every series and axis of chart.
void ClearMonteCarloChart(QChart& chart);
// Replaces the series and axes of chart by those of result.
void FillMonteCarloChart(QChart& chart, const TMonteCarloResult& result);
// The same chart drawn on a white image of the given size.
QImage MonteCarloChartImage(const TMonteCarloResult& result, int width = 800, int height = 500);

#pragma once
// Where the percentage marks of the Pareto chart go. Each mark wants to stand centred above its bar;
// with many narrow bars the marks would overlap one another and the first would cover the numbers of
// the value axis. A mark is kept inside the plot area across, raised by its own height (up to a few
// rows) when it would overlap a mark placed before it, and dropped when no row is free.
#include <QRectF>

#include <optional>
#include <vector>

// wanted: the box of each mark centred above its bar, in the order of the bars; area: the plot area;
// top: the highest a mark may go. A mark that fits stays where it wants to be.
std::vector<std::optional<QRectF>> ArrangeParetoMarks(const std::vector<QRectF>& wanted, const QRectF& area,
                                                      double top);

/*
 * Places the marks greedily in bar order. Each mark takes the lowest of up to three rows that does
 * not rise above top and clears every mark placed before it, so earlier bars win the contested
 * places.
 */
#include "reports/pareto/pareto_marks.h"

#include <algorithm>

namespace {

constexpr int kRows = 3; // the place above the bar and two rows higher

bool Overlaps(const QRectF& box, const std::vector<std::optional<QRectF>>& placed)
{
    return std::any_of(placed.begin(), placed.end(),
                       [&box](const std::optional<QRectF>& other) { return other && other->intersects(box); });
}

} // namespace

std::vector<std::optional<QRectF>> ArrangeParetoMarks(const std::vector<QRectF>& wanted, const QRectF& area, double top)
{
    std::vector<std::optional<QRectF>> placed;
    placed.reserve(wanted.size());
    for (QRectF box : wanted) {
        // The upper bound of the clamp is kept at least area.left(), so a box wider than the area
        // is pinned to the area's left edge.
        box.moveLeft(std::clamp(box.left(), area.left(), std::max(area.left(), area.right() - box.width())));
        std::optional<QRectF> spot;
        for (int row = 0; row < kRows && !spot; ++row) {
            const QRectF raised = box.translated(0, -row * box.height());
            if (raised.top() >= top && !Overlaps(raised, placed))
                spot = raised;
        }
        placed.push_back(spot);
    }
    return placed;
}

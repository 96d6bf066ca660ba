/*
 * Builds the points of a quadratic least-squares chart: every reading of every standard becomes a
 * point, and the fitted function is sampled across the range of the reference values, widened to
 * reach the sample value. SamplePoint sets the orientation for both lists, so the readings and the
 * curve always share the chart's axes. Both lists are sorted by X before they are returned.
 */
#include "ui/dialogs/ls_chart_points.h"

#include <algorithm>

namespace {
constexpr int kSteps = 100;

// The sort is stable, so readings with equal X keep the order of their rows.
void SortByX(std::vector<TChartPoint>& points)
{
    std::stable_sort(points.begin(), points.end(),
                     [](const TChartPoint& left, const TChartPoint& right) { return left.X < right.X; });
}
} // namespace

TChartPoint SamplePoint(double reading, double value, TChartAxis axis)
{
    // With Measured, X is the reference value and Y is the reading; with Observed they swap, so
    // the curve becomes X = f(Y).
    return axis == TChartAxis::Measured ? TChartPoint{value, reading} : TChartPoint{reading, value};
}

TLsChartPoints LsChartPoints(const TMatDouble& data, double intercept, double slope, double curvature, TChartAxis axis,
                             std::optional<double> sampleValue)
{
    const auto f = [&](double x) { return intercept + slope * x + curvature * x * x; };
    const auto point = [axis](double reference, double reading) { return SamplePoint(reading, reference, axis); };

    TLsChartPoints points;
    if (data.empty() || data[0].empty())
        return points;
    const TArrDouble& references = data[0];
    // A row shorter than the references simply has no points past its end. For example, data
    // {{1,2},{10,20},{11}} with Measured gives (1,10), (1,11) and (2,20).
    for (std::size_t i = 0; i < references.size(); ++i) {
        for (std::size_t j = 1; j < data.size(); ++j) {
            if (i < data[j].size())
                points.Readings.push_back(point(references[i], data[j][i]));
        }
    }

    // references is not empty here, so both iterators point at real elements.
    const auto [lowest, highest] = std::minmax_element(references.begin(), references.end());
    double lo = *lowest;
    double hi = *highest;
    if (sampleValue) {
        lo = std::min(lo, *sampleValue);
        hi = std::max(hi, *sampleValue);
    }
    const double step = (hi - lo) / kSteps;
    // Counted steps rather than a running sum: the end does not depend on rounding, and a zero step
    // (all references equal) gives one point instead of an endless loop.
    const int last = step > 0 ? kSteps + 1 : 0;
    // With lo 0 and hi 10, step is 0.1 and k runs from 0 to 101. That makes 102 points, with x
    // going from 0 to 10.1.
    for (int k = 0; k <= last; ++k) {
        const double x = lo + k * step;
        points.Curve.push_back(point(x, f(x)));
    }

    SortByX(points.Readings);
    SortByX(points.Curve);
    return points;
}

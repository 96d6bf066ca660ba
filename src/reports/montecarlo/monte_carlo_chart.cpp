/*
 * Turns a Monte Carlo run into the chart's layout: histogram counts become densities over the
 * valid trials, and the x range is widened to take in the GUM interval. The x axis is fixed before
 * the GUM density is sampled, because the curve spans chart.X. The y axis is chosen last, so that
 * its top covers both the bars and the curve.
 */
#include "reports/montecarlo/monte_carlo_chart.h"

#include "montecarlo/gum_density.h"
#include "qt/text_convert.h"
#include "units/sensitivity_unit.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Number of intervals across the x axis; the curve therefore has kDensityPoints + 1 = 201 points.
constexpr int kDensityPoints = 200;
// Most steps asked of the x axis; the y axis asks for 5.
constexpr int kMostSteps = 6;

} // namespace

TMonteCarloChart LayOutMonteCarloChart(const TMonteCarloResult& result, const std::string& outputName,
                                       const std::string& unit)
{
    TMonteCarloChart chart;
    const THistogram& histogram = result.Sample.Histogram;
    // Failed trials are left out, so the bars' total area is the share of valid trials that fall
    // in the bins. For example, 500 of 10 000 valid trials in a bin 0.01 wide give a density of 5.
    const double valid = static_cast<double>(result.Trials - result.FailedTrials);
    // Without bins, the symmetric interval's ends set the range.
    double low = histogram.Edges.empty() ? result.Sample.Symmetric.Low : histogram.Edges.front();
    double high = histogram.Edges.empty() ? result.Sample.Symmetric.High : histogram.Edges.back();
    double top = 0;
    chart.Edges = histogram.Edges;
    // The bound checks both vectors, so mismatched sizes never read past Edges. A bin of zero
    // width, or a run with no valid trials, gets density 0.
    for (size_t b = 0; b < histogram.Counts.size() && b + 1 < histogram.Edges.size(); ++b) {
        const double width = histogram.Edges[b + 1] - histogram.Edges[b];
        const double density = width > 0 && valid > 0 ? static_cast<double>(histogram.Counts[b]) / (valid * width) : 0.0;
        chart.Densities.push_back(density);
        top = std::max(top, density);
    }

    if (result.Gum) {
        const TInterval gum = GumInterval(*result.Gum);
        low = std::min(low, gum.Low);
        high = std::max(high, gum.High);
        chart.Intervals.push_back({TChartInterval::Gum, gum, Tr3("Інтервал GUM", "Интервал GUM", "GUM interval")});
    }
    chart.Intervals.push_back({TChartInterval::Symmetric, result.Sample.Symmetric,
                               Tr3("Симетричний інтервал МК", "Симметричный интервал МК", "MC symmetric interval")});
    chart.Intervals.push_back({TChartInterval::Shortest, result.Sample.Shortest,
                               Tr3("Найкоротший інтервал МК", "Кратчайший интервал МК", "MC shortest interval")});
    chart.X = NumberAxis(low, high, kMostSteps);

    if (result.Gum) {
        for (int k = 0; k <= kDensityPoints; ++k) {
            const double y = chart.X.Low + (chart.X.High - chart.X.Low) * k / kDensityPoints;
            const double density = GumDensity(*result.Gum, y);
            chart.GumDensity.emplace_back(y, density);
            top = std::max(top, density);
        }
    }
    // The axis runs to 5 % above the highest bar or curve point. If that top is 0, or not finite,
    // the axis runs to 1.0 instead.
    chart.Y = NumberAxis(0, top > 0 && std::isfinite(top) ? top * 1.05 : 1.0, 5);

    const QString unitText = ToQt(unit);
    // With no unit, the title is the output's name alone, without a trailing comma.
    chart.XTitle = unitText.isEmpty() ? ToQt(outputName) : ToQt(outputName) + u", "_s + unitText;
    chart.YTitle = Tr3("Щільність імовірності", "Плотность вероятности", "Probability density");
    // A density is per unit of the output: "Вт⁻¹", "дм³/мг", as a sensitivity coefficient's unit reads.
    if (!unitText.isEmpty())
        chart.YTitle += u", "_s + ToQt(SensitivityUnit("", unit));
    chart.HistogramName = Tr3("Гістограма Монте-Карло", "Гистограмма Монте-Карло", "Monte Carlo histogram");
    chart.GumDensityName = Tr3("Щільність GUM", "Плотность GUM", "GUM density");
    return chart;
}

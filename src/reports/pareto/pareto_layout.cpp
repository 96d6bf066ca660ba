/*
 * Turns the sorted bars into the chart's rows and axis. Shares are recomputed from the bars'
 * values so that they add up to 100, the first bars keep rows of their own with a running total,
 * and any remaining bars merge into one grey row. The bars' axis is then fitted to the largest
 * row.
 */
#include "reports/pareto/pareto_layout.h"

#include "qt/text_convert.h"
#include "reports/charts/chart_axis.h"
#include "text/editing_number.h"
#include "text/language.h"
#include "text/uncertainty_digits.h"

#include <cmath>

namespace {

constexpr int kMostSteps = 6;

TParetoRow OwnRow(const TParetoBar& bar, double share)
{
    TParetoRow row;
    row.Label = bar.Label;
    row.Percent = share;
    row.Mark = bar.Mark;
    row.Color = bar.Color;
    return row;
}

} // namespace

QString OtherInputsLabel(size_t count)
{
    const std::string n = std::to_string(count);
    // The count in brackets spares the Slavic plural forms of "input".
    return ToQt(Msg("Інші вхідні величини (" + n + ")", "Остальные входные величины (" + n + ")",
                    "The other " + n + " inputs"));
}

// With largest 0 or not finite, the defaults Step 20 and Maximum 100 stay, giving the six ticks 0,
// 20, …, 100. The factor 1 − 1e-12 stops a largest that is already a multiple of the step from
// rounding up one more step through a floating-point error.
TParetoAxis ParetoAxis(double largest)
{
    TParetoAxis axis;
    if (largest > 0 && std::isfinite(largest)) {
        axis.Step = RoundStep(largest, kMostSteps);
        axis.Maximum = std::ceil(largest / axis.Step * (1 - 1e-12)) * axis.Step;
    }
    const int decimals = StepDecimals(axis.Step); // 2.5 needs one, 0.02 two
    // lround absorbs the rounding error of Maximum / Step, so the last tick lands on Maximum.
    const int steps = static_cast<int>(std::lround(axis.Maximum / axis.Step));
    for (int i = 0; i <= steps; ++i) {
        axis.Ticks.push_back(i * axis.Step);
        axis.Texts.push_back(ToQt(WithRegionalDecimal(RoundedDecimalText(i * axis.Step, decimals))));
    }
    return axis;
}

TParetoLayout LayOutPareto(const std::vector<TParetoBar>& bars)
{
    TParetoLayout layout;
    double sum = 0;
    for (const auto& bar : bars)
        sum += bar.Value;
    layout.Shared = sum > 0 && std::isfinite(sum);
    const auto share = [&](double value) { return layout.Shared ? 100 * value / sum : 0.0; };
    // One more own bar rather than a bar of "the other 1 input", which would hide its name.
    const size_t own = bars.size() <= kParetoOwnBars + 1 ? bars.size() : kParetoOwnBars;
    double cumulative = 0;
    for (size_t i = 0; i < own; ++i) {
        layout.Rows.push_back(OwnRow(bars[i], share(bars[i].Value)));
        cumulative += layout.Rows.back().Percent;
        layout.Rows.back().Cumulative = cumulative;
    }
    if (own < bars.size()) {
        TParetoRow rest;
        rest.Inputs = bars.size() - own;
        rest.Label = OtherInputsLabel(rest.Inputs);
        rest.Color = QColor(160, 160, 160);
        for (size_t i = own; i < bars.size(); ++i)
            rest.Percent += share(bars[i].Value);
        rest.Cumulative = cumulative + rest.Percent;
        // The merged row's mark is printed from the sum of its shares; each own row keeps the mark
        // ParetoBars gave it.
        rest.Mark = layout.Shared ? ParetoPercentText(rest.Percent) : QStringLiteral("-");
        layout.Rows.push_back(std::move(rest));
    }
    // The axis fits the largest row, which can be the merged row rather than the first bar.
    double largest = 0;
    for (const auto& row : layout.Rows)
        largest = std::max(largest, row.Percent);
    layout.Axis = ParetoAxis(largest);
    return layout;
}

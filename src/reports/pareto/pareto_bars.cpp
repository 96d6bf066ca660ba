#include "reports/pareto/pareto_bars.h"

#include "model/input_order.h"
#include "text/editing_number.h"
#include "text/uncertainty_digits.h"
#include "qt/text_convert.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// One decimal for every bar, as in the budget, so that 7.0 % stands beside 16.5 %.
QString ParetoPercentText(double percent)
{
    return ToQt(WithRegionalDecimal(RoundedDecimalText(percent, 1))) + QStringLiteral(" %");
}

QColor ParetoBarColor(int position)
{
    return QColor((16 + 119 * position) & 0xFF, (114 + 63 * position) & 0xFF, (85 - 119 * position) & 0xFF);
}

std::vector<TParetoBar> ParetoBars(const TOrmetaCalc& calc, double totalContribution)
{
    std::vector<double> values;
    std::vector<QString> labels;
    for (const auto& input : InputsInOrder(calc)) {
        values.push_back(std::fabs(input.Sensitivity() * input.StdUncertainty()));
        labels.push_back(ToQt(input.Name()));
    }
    // Largest first, equal values in input order: the order of a bubble sort that never swaps equal
    // values, without its n² steps.
    const size_t n = values.size();
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&values](size_t a, size_t b) { return values[a] > values[b]; });

    std::vector<TParetoBar> bars(n);
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        bars[i].Label = labels[order[i]];
        const double value = values[order[i]];
        bars[i].Value = totalContribution != 0 ? std::fabs(100 * value / totalContribution) : 0;
        bars[i].Color = ParetoBarColor(static_cast<int>(i));
        sum += bars[i].Value;
    }
    for (auto& bar : bars)
        bar.Mark = sum > 0 && std::isfinite(sum) ? ParetoPercentText(100 * bar.Value / sum) : QStringLiteral("-");
    return bars;
}

#include "reports/charts/chart_axis.h"

#include "qt/text_convert.h"
#include "text/editing_number.h"
#include "text/uncertainty_digits.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Ticks closer together than this share of their size print alike without a shift.
constexpr double kSharedDigits = 1e4;
// Plain numbers are printed from 10⁻⁴ up to below 10⁵; beyond, the axis gets a power of ten.
constexpr int kLowestPlainPower = -4;
constexpr int kHighestPlainPower = 4;

QString Superscript(int number)
{
    static const QString digits = u"⁰¹²³⁴⁵⁶⁷⁸⁹"_s;
    QString text = number < 0 ? u"⁻"_s : QString();
    for (const QChar c : QString::number(std::abs(number)))
        text += digits[c.digitValue()];
    return text;
}

QString Decimal(double value, int decimals)
{
    return ToQt(WithRegionalDecimal(RoundedDecimalText(value, decimals)));
}

int Power(double value)
{
    return static_cast<int>(std::floor(std::log10(value)));
}

} // namespace

double RoundStep(double span, int mostSteps)
{
    constexpr std::array<double, 4> kMultiples = {1, 2, 2.5, 5};
    for (int power = Power(span / mostSteps);; ++power)
        for (const double multiple : kMultiples) {
            const double step = multiple * std::pow(10.0, power);
            if (std::ceil(span / step * (1 - 1e-12)) <= mostSteps)
                return step;
        }
}

int StepDecimals(double step)
{
    int decimals = std::max(0, -Power(step));
    // 2.5 needs one more than its power of ten.
    while (decimals < 15 && std::fabs(std::round(step * std::pow(10.0, decimals)) - step * std::pow(10.0, decimals)) >
                                1e-6 * step * std::pow(10.0, decimals))
        ++decimals;
    return decimals;
}

TNumberAxis NumberAxis(double low, double high, int mostSteps)
{
    if (!(high > low)) {
        const double half = low == 0 ? 1.0 : std::fabs(low) * 1e-3;
        low -= half;
        high += half;
    }
    TNumberAxis axis;
    axis.Low = low;
    axis.High = high;
    const double step = RoundStep(high - low, mostSteps);
    // A millionth of a step is rounding, not distance: the tick at an end stays.
    const double first = std::ceil(low / step - 1e-6);
    const double last = std::floor(high / step + 1e-6);
    for (double k = first; k <= last; ++k)
        axis.Ticks.push_back(k * step);

    const double largest = std::max(std::fabs(low), std::fabs(high));
    const int stepPower = Power(step);
    double offset = 0;
    int scalePower = 0;
    if (largest >= kSharedDigits * (high - low)) {
        // Counted in steps' powers of ten from a round number below low: two digits at most before the point.
        scalePower = stepPower;
        const double unit = std::pow(10.0, stepPower + 1);
        offset = std::floor(low / unit) * unit;
        const QString sign = offset < 0 ? u" − "_s : u" + "_s;
        axis.Shift = (scalePower != 0 ? u"×10"_s + Superscript(scalePower) : QString()) + sign +
                     Decimal(std::fabs(offset), std::max(0, -(stepPower + 1)));
        if (scalePower == 0)
            axis.Shift = axis.Shift.trimmed();
    }
    else if (const int power = Power(largest); power > kHighestPlainPower || power < kLowestPlainPower) {
        scalePower = power;
        axis.Shift = u"×10"_s + Superscript(scalePower);
    }
    const double scale = std::pow(10.0, scalePower);
    const int decimals = StepDecimals(step / scale);
    for (const double tick : axis.Ticks)
        axis.Texts.push_back(Decimal((tick - offset) / scale, decimals));
    return axis;
}

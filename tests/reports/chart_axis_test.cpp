// Chart axes: round ticks whose printed numbers all differ, shifted and scaled where the values share
// their leading digits or are very large or small.
#include "reports/charts/chart_axis.h"
#include "report_test_support.h"
#include "text/number_format.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// Each case sets its decimal separator, lays out an axis between Low and High in at most MostSteps
// steps, and compares the printed texts and the shift exactly; every tick must then lie within the
// axis's own Low and High, give or take a relative 1e-9 for rounding.
TEST(ChartAxis, TicksPrintApartWithTheirShift)
{
    const struct {
        const char* What;
        double Low, High;
        int MostSteps;
        const char* Decimal;
        QStringList Texts;
        // Shift is empty when the ticks print as they are; otherwise a printed number is read
        // through it, e.g. "9" with "×10⁻² + 1234567.7" is 1234567.7 + 0.09 = 1234567.79, and "7"
        // with "×10⁻² − 1234567.9" is 0.07 − 1234567.9 = −1234567.83.
        QString Shift;
    } cases[] = {
        {"plain", 1.457, 1.561, 6, ".", {u"1.46"_s, u"1.48"_s, u"1.50"_s, u"1.52"_s, u"1.54"_s, u"1.56"_s}, {}},
        {"regional separator", 1.457, 1.561, 6, ",", {u"1,46"_s, u"1,48"_s, u"1,50"_s, u"1,52"_s, u"1,54"_s, u"1,56"_s}, {}},
        {"near 120", 119.995, 120.092, 6, ".", {u"120.00"_s, u"120.02"_s, u"120.04"_s, u"120.06"_s, u"120.08"_s}, {}},
        {"shared leading digits", 1234567.79, 1234567.83, 6, ".", {u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"13"_s},
         u"×10⁻² + 1234567.7"_s},
        {"shared leading digits, negative", -1234567.83, -1234567.79, 6, ".",
         {u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s}, u"×10⁻² − 1234567.9"_s},
        {"large", 0, 4.2e5, 5, ".", {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}, u"×10⁵"_s},
        {"small", 0, 3.1e-6, 5, ".", {u"0"_s, u"1"_s, u"2"_s, u"3"_s}, u"×10⁻⁶"_s},
        {"steps of 2.5", 0, 12, 5, ".", {u"0.0"_s, u"2.5"_s, u"5.0"_s, u"7.5"_s, u"10.0"_s}, {}},
    };
    // The separators are global, so they are saved here and put back after the loop for the tests
    // that follow.
    const TRegionalSeparators saved = RegionalSeparators();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        SetRegionalSeparators({c.Decimal, " "});
        const TNumberAxis axis = NumberAxis(c.Low, c.High, c.MostSteps);
        EXPECT_EQ(QStringList(axis.Texts.begin(), axis.Texts.end()), c.Texts);
        EXPECT_EQ(axis.Shift, c.Shift);
        // Ticks and Texts pair by index, so the range check below walks the same numbers the texts
        // print.
        ASSERT_EQ(axis.Ticks.size(), axis.Texts.size());
        for (const double tick : axis.Ticks) {
            // The slack scales with the bound, so at a bound of 0 it is exactly zero.
            EXPECT_GE(tick, axis.Low - 1e-9 * std::fabs(axis.Low));
            EXPECT_LE(tick, axis.High + 1e-9 * std::fabs(axis.High));
        }
    }
    SetRegionalSeparators(saved);
}

// One value (every trial alike) still gives an axis, around it, with numbers that differ.
TEST(ChartAxis, OneValueIsWidened)
{
    // Zero, a plain positive value and a large negative one whose digits would all be shared.
    for (const double value : {0.0, 5.0, -1234567.8}) {
        const TNumberAxis axis = NumberAxis(value, value, 6);
        EXPECT_LT(axis.Low, value);
        EXPECT_GT(axis.High, value);
        ASSERT_GE(axis.Texts.size(), 2u) << value;
        // A set as large as the list means no two ticks print alike.
        EXPECT_EQ(std::set<QString>(axis.Texts.begin(), axis.Texts.end()).size(), axis.Texts.size()) << value;
    }
}

} // namespace

// The result line: U to two significant digits rounded half up, the value to the same place.
#include "engine/result_statement.h"
#include "text/number_format.h"

#include <gtest/gtest.h>

namespace {

TEST(RoundedDecimalText, HalvesGoAwayFromZeroOnTheDecimalDigits)
{
    const struct {
        double Value;
        int Decimals;
        const char* Text;
    } cases[] = {
        {0.0475, 3, "0.048"}, // binary 0.04749999…: decided on the decimal digits
        {0.0474999, 3, "0.047"},
        {120.0395, 3, "120.040"},
        {-120.0395, 3, "-120.040"},
        {0.0004, 3, "0.000"}, // not "-0.000" either
        {-0.0004, 3, "0.000"},
        {0.0005, 3, "0.001"},
        {0.00049, 3, "0.000"},
        {4849.9, -2, "4800"},
        {4850, -2, "4900"},
        {12345.6, -2, "12300"},
        {49, -2, "0"},
        {50, -2, "100"},
        {9.96, 1, "10.0"},
        {2, 2, "2.00"},
        {1.23456789012345e20, 0, "123456789012345000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(RoundedDecimalText(c.Value, c.Decimals), c.Text);
    }
}

TEST(ResultStatement, StatesValueAndExpandedUncertaintyToTheSamePlace)
{
    const TRegionalSeparators saved = RegionalSeparators();
    const struct {
        double Value, U, K, P;
        const char* Unit;
        const char* Decimal;
        const char* Text;
    } cases[] = {
        {120.04012, 0.0238, 2, 0.9545, "Вт", ".", "P = (120.040 ± 0.048) Вт, k = 2.00, p = 0.9545"},
        {120.04012, 0.0238, 2, 0.9545, "Вт", ",", "P = (120,040 ± 0,048) Вт, k = 2,00, p = 0,9545"},
        {1.5023, 0.0498, 2, 0.9545, "", ".", "P = (1.50 ± 0.10), k = 2.00, p = 0.9545"}, // 0.0996 -> 0.10
        {12345.678, 1234.5, 1.96, 0.95, "г", ".", "P = (12300 ± 2400) г, k = 1.96, p = 0.95"},
        {-3.14159, 0.0013, 2.8693, 0.9545, "мм", ".", "P = (-3.1416 ± 0.0037) мм, k = 2.87, p = 0.9545"},
        {7.25, 0, 2, 0.9545, "В", ".", "P = (7.25 ± 0) В, k = 2.00, p = 0.9545"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        SetRegionalSeparators({c.Decimal, " "});
        TOrmetaCalc calc;
        calc.OutputName = "P";
        calc.OutputUnit = c.Unit;
        calc.Value = c.Value;
        calc.CombinedUncertainty = c.U;
        calc.CoverageFactor = c.K;
        calc.ConfidenceLevel = c.P;
        EXPECT_EQ(ResultStatement(calc), c.Text);
    }
    SetRegionalSeparators(saved);
}

// Every place that states the result beside the statement rounds as it does: the budget's U line, the
// budget tab, the command line and the Monte Carlo page's intervals and estimates.
TEST(StatedNumber, TheStatementsRoundingWithTheRegionalSeparator)
{
    const TRegionalSeparators saved = RegionalSeparators();
    const struct {
        double Number, Expanded;
        const char* Decimal;
        const char* Text;
    } cases[] = {
        {0.041603, 0.041603, ".", "0.042"}, // U itself: two significant digits
        {37.15512, 0.041603, ".", "37.155"},
        {1.4680, 0.0310, ".", "1.468"},
        {1.53, 0.0310, ",", "1,530"}, // a significant trailing zero stays
        {1234567.891, 0.012, ".", "1234567.891"},
        {0.0996, 0.0996, ".", "0.10"},
        {12345.678, 2420, ".", "12300"},
        {-3.14159, -0.0037, ".", "-3.1416"}, // the sign of U does not matter
        {7.25, 0, ".", "7.25"},              // no U: the number as typed back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        SetRegionalSeparators({c.Decimal, " "});
        EXPECT_EQ(StatedNumber(c.Number, c.Expanded), c.Text);
    }
    SetRegionalSeparators({".", " "});
    EXPECT_EQ(StatedCoverageFactor(2.0001), "2.00");
    EXPECT_EQ(StatedCoverageFactor(2.3664), "2.37");
    SetRegionalSeparators(saved);
}

} // namespace

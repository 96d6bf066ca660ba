// A value beside its uncertainty gets the digits the uncertainty's rounding needs; an uncertainty gets
// at least two significant digits; the display settings stay the floor.
#include "text/uncertainty_digits.h"

#include <gtest/gtest.h>

namespace {

const TNumberFormat kDefault{2, 5, 4};
const TNumberFormat kGrouped{3, 5, 4};
const TNumberFormat kExponential{1, 4, 2};
// English, then Ukrainian and Russian regional settings.
const TRegionalSeparators kPoint{".", ","};
const TRegionalSeparators kComma{",", "\u00a0"};

TEST(UncertaintyDigits, ValueBesideItsUncertainty)
{
    const struct {
        double Value;
        double Uncertainty;
        TNumberFormat Format;
        const char* Point;
        const char* Comma;
    } cases[] = {
        {1234567.891, 0.012, kDefault, "1234567.891", "1234567,891"}, // display alone: 1.2346E0006
        {1234567.891, 0.012, kGrouped, "1,234,567.891", "1\u00a0234\u00a0567,891"},
        {0.0076361, 0.0000012, kDefault, "0.0076361", "0,0076361"},
        {100.00014, 0.00005, kDefault, "100.000140", "100,000140"}, // u = 0.000050
        {10.01, 0.012, kDefault, "10.010", "10,010"},               // a significant trailing zero stays
        {119.995, 0.024, kDefault, "119.995", "119,995"},
        {120.0, 0.0996, kDefault, "120.00", "120,00"},              // 0.0996 rounds to 0.10
        {3.71553, 0.0416, kDefault, "3.7155", "3,7155"},            // the display shows more: kept
        {1234567, 120, kDefault, "1234570", "1234570"},
        {-0.0076361, 0.0000012, kDefault, "-0.0076361", "-0,0076361"},
        {0, 0.012, kDefault, "0.000", "0,000"},
        {5, 0, kDefault, "5", "5"},                                 // no uncertainty: the display
        {1234.56789, 0.012, kExponential, "1.234568E+03", "1,234568E+03"},
        {1.5e20, 1e17, kDefault, "1.5000E+20", "1,5000E+20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Point);
        EXPECT_EQ(FormatBeside(c.Value, c.Uncertainty, c.Format, kPoint), c.Point);
        EXPECT_EQ(FormatBeside(c.Value, c.Uncertainty, c.Format, kComma), c.Comma);
    }
}

TEST(UncertaintyDigits, UncertaintyWithTwoSignificantDigitsAtLeast)
{
    const struct {
        double Uncertainty;
        const char* Point;
        const char* Comma;
    } cases[] = {
        {0.000115, "0.00012", "0,00012"}, // display alone: 0.0001
        {0.00007, "0.000070", "0,000070"},
        {0.0001, "0.00010", "0,00010"},
        {0.0416, "0.0416", "0,0416"},
        {1.2009e-6, "1.2009E-6", "1,2009E-6"},
        {0, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Point);
        EXPECT_EQ(FormatUncertainty(c.Uncertainty, kDefault, kPoint), c.Point);
        EXPECT_EQ(FormatUncertainty(c.Uncertainty, kDefault, kComma), c.Comma);
    }
}

} // namespace

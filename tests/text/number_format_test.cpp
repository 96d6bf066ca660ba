/*
 * Checks FormatNumber against tables of expected texts. FormatNumber turns a double into text from
 * a TNumberFormat and a pair of regional separators. The form codes are 0 general, 1 exponential,
 * 2 fixed and 3 grouped fixed, and other codes behave like general. The same file also covers
 * ParseNumber's accepted and refused texts, the column helpers and PositionalText. The regional
 * separators are global state, so tests that change them set them back. FormatBySettingsTest runs
 * against the fresh temporary settings file that SettingsFileTest provides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "settings_fixture.h"
#include "text/convert_error.h"
#include "text/column_number.h"
#include "text/editing_number.h"
#include "text/number_format.h"

namespace {

const TRegionalSeparators Point{".", ","};
const TRegionalSeparators Ukrainian{",", "\u00A0"};

struct TFormatCase {
    double Value;
    TNumberFormat Format;
    const char* Expected;
};

// Walks the half-open range [first, last) and streams the value and all three format fields on
// failure, so the failing row of a table can be found.
void ExpectFormats(const TFormatCase* first, const TFormatCase* last, const TRegionalSeparators& separators)
{
    for (; first != last; ++first)
        EXPECT_EQ(FormatNumber(first->Value, first->Format, separators), first->Expected)
            << first->Value << " form " << first->Format.Format << " precision " << first->Format.Precision
            << " digits " << first->Format.Digits;
}

} // namespace

TEST(FormatNumberTest, FixedForm)
{
    // Braces are {Format, Precision, Digits}. For example, 123456.7 under Precision 5 has six
    // integer digits, so it goes to scientific notation with mantissa 1.2346 and exponent 5 padded
    // to Digits 4, giving "E0005". Precision 6 with Digits 2 gives "E06", while Digits 6 leaves
    // "E6". Out-of-range fields are clamped: Digits -1 acts as 0, so 2.6 gives "3", and Precision
    // 1 acts as 2, so 3.14159 gives "3.1".
    const TFormatCase cases[] = {
        // The defaults: at most 5 significant digits and 4 decimals.
        {3.14159265, {2, 5, 4}, "3.1416"},
        {2, {2, 5, 4}, "2"},
        {0, {2, 5, 4}, "0"},
        {100.5, {2, 5, 4}, "100.5"},
        {100, {2, 5, 4}, "100"},
        {-2.5, {2, 5, 4}, "-2.5"},
        {0.00006, {2, 5, 4}, "0.0001"},
        // Zero has no sign.
        {-0.0, {2, 5, 4}, "0"},
        // Rounding up to a new digit.
        {9.99999, {2, 5, 4}, "10"},
        {-0.99999, {2, 5, 4}, "-1"},
        // Too many integer digits: the general form's scientific notation, exponent with at least Digits digits.
        {123456.7, {2, 5, 4}, "1.2346E0005"},
        {99999.7, {2, 5, 4}, "1E0005"},
        {-1234567.8, {2, 6, 2}, "-1.23457E06"},
        {1234567.8, {2, 6, 6}, "1.23457E6"},
        // The ordinary form as the options window writes it: Precision 6, Digits n.
        {1234.56789, {2, 6, 3}, "1234.57"},
        {1.23456789, {2, 6, 10}, "1.23457"},
        {0.000123456789, {2, 6, 18}, "0.000123457"},
        // Digits clamped to 0..18, Precision to 2..18.
        {1e-25, {2, 18, 30}, "1.00000000000000004E-25"},
        {2.6, {2, 5, -1}, "3"},
        {3.14159, {2, 1, 4}, "3.1"},
        {0.1, {2, 18, 18}, "0.100000000000000006"},
    };
    ExpectFormats(std::begin(cases), std::end(cases), Point);
}

// A value that is not zero but would show as "0" in the fixed form keeps the setting's significant digits:
// positional notation down to 0.0001, scientific notation with an unpadded exponent below.
TEST(FormatNumberTest, FixedFormNeverShowsANonZeroValueAsZero)
{
    // Each value is written with both separators, which shows the exponent's mantissa uses the
    // regional decimal separator too. For example, 0.00004999 at 4 decimals would round to 0.0000,
    // so it is written as 4.999E-5. 0.00005001 rounds to 0.0001, which is not zero, so it stays
    // positional. 0.003 at 2 decimals would show 0.00, but it is at least 0.0001, so it is written
    // positionally as 0.003.
    const struct {
        double Value;
        TNumberFormat Format;
        const char* WithPoint;
        const char* WithComma;
    } cases[] = {
        {4.4e-6, {2, 5, 4}, "4.4E-6", "4,4E-6"},
        {-4.4e-6, {2, 5, 4}, "-4.4E-6", "-4,4E-6"},
        {4.432167e-6, {2, 5, 4}, "4.4322E-6", "4,4322E-6"},
        {0.00004999, {2, 5, 4}, "4.999E-5", "4,999E-5"},
        {0.00001, {2, 5, 4}, "1E-5", "1E-5"},
        {0.003, {2, 6, 2}, "0.003", "0,003"},
        {-0.000123456789, {2, 6, 3}, "-0.000123457", "-0,000123457"},
        {-0.4, {2, 5, 0}, "-0.4", "-0,4"},
        {2.5e-7, {3, 5, 4}, "2.5E-7", "2,5E-7"},
        {5e-324, {2, 5, 4}, "4.9407E-324", "4,9407E-324"},
        // What rounds to a text that is not zero keeps the chosen form.
        {0.00005001, {2, 5, 4}, "0.0001", "0,0001"},
        {0.6, {2, 5, 0}, "1", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.Value, c.Format, Point), c.WithPoint) << c.Value;
        EXPECT_EQ(FormatNumber(c.Value, c.Format, Ukrainian), c.WithComma) << c.Value;
    }
}

TEST(FormatNumberTest, GroupedFixedForm)
{
    // Group separators go only into the integer part. A value with more integer digits than
    // Precision falls back to scientific notation, as in the fixed form.
    const TFormatCase cases[] = {
        {1234567.891, {3, 10, 2}, "1,234,567.89"},
        {-1234.5, {3, 5, 2}, "-1,234.5"},
        {123456, {3, 6, 0}, "123,456"},
        {123, {3, 5, 4}, "123"},
        {1234567.8, {3, 6, 4}, "1.23457E0006"},
    };
    ExpectFormats(std::begin(cases), std::end(cases), Point);
}

TEST(FormatNumberTest, ExponentialForm)
{
    // Precision counts significant digits, so 4 gives three decimals. The exponent always carries
    // a sign and is padded to Digits 2 or 4; Digits 0 and 5 leave it unpadded. 9.9996 rounds to
    // 10.00 and is renormalised to 1.000E+01. Both zeros give an unsigned "0.00E+00".
    const TFormatCase cases[] = {
        {1234.56789, {1, 4, 2}, "1.235E+03"},
        {-4.5e-7, {1, 4, 2}, "-4.500E-07"},
        {1e123, {1, 4, 2}, "1.000E+123"},
        {9.9996, {1, 4, 2}, "1.000E+01"},
        {0, {1, 3, 2}, "0.00E+00"},
        {-0.0, {1, 3, 2}, "0.00E+00"},
        {1000, {1, 4, 0}, "1.000E+3"},
        {1000, {1, 4, 4}, "1.000E+0003"},
        {1000, {1, 4, 5}, "1.000E+3"},
        // n = 18 in the options window writes Precision 19, clamped to 18: 17 decimals.
        {1.0 / 3, {1, 19, 2}, "3.33333333333333315E-01"},
    };
    ExpectFormats(std::begin(cases), std::end(cases), Point);
}

TEST(FormatNumberTest, GeneralFormAndUnknownForms)
{
    // Trailing zeros are dropped in the general form. 0.0001 stays positional, while 0.00001
    // switches to scientific notation with the exponent padded to Digits 4 ("1E-0005"), or left as
    // "E-5" with Digits 5.
    const TFormatCase cases[] = {
        {1234567.8, {0, 6, 4}, "1.23457E0006"},
        {123456, {0, 5, 2}, "1.2346E05"},
        {100000, {0, 5, 4}, "1E0005"},
        {12345, {0, 5, 4}, "12345"},
        {-0.5, {0, 5, 4}, "-0.5"},
        {0.0001, {0, 5, 4}, "0.0001"},
        {0.00001, {0, 5, 4}, "1E-0005"},
        {0.00001, {0, 5, 5}, "1E-5"},
        {1e-300, {0, 5, 4}, "1E-0300"},
        {0.1, {0, 15, 0}, "0.1"},
        {-0.0, {0, 5, 4}, "0"},
        {1234567.8, {7, 6, 4}, "1.23457E0006"},
        {0.5, {-1, 6, 4}, "0.5"},
    };
    ExpectFormats(std::begin(cases), std::end(cases), Point);
}

TEST(FormatNumberTest, RegionalSeparators)
{
    // The comma also serves as the decimal separator inside scientific mantissas, and the no-break
    // space groups the thousands.
    const TFormatCase cases[] = {
        {3.14159265, {2, 5, 4}, "3,1416"},
        {1234567.891, {3, 10, 2}, "1\u00A0234\u00A0567,89"},
        {1234.5, {1, 3, 2}, "1,23E+03"},
        {123456.7, {2, 5, 4}, "1,2346E0005"},
        {0.25, {0, 5, 4}, "0,25"},
    };
    ExpectFormats(std::begin(cases), std::end(cases), Ukrainian);
}

TEST(FormatNumberTest, NonFiniteValues)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every form code from 0 to 3 writes infinities and NaN the same way, and copysign checks that
    // a NaN's sign bit is shown.
    for (int form = 0; form <= 3; ++form) {
        const TNumberFormat format{form, 5, 4};
        EXPECT_EQ(FormatNumber(infinity, format, Point), "INF");
        EXPECT_EQ(FormatNumber(-infinity, format, Point), "-INF");
        EXPECT_EQ(FormatNumber(nan, format, Point), "NAN");
        EXPECT_EQ(FormatNumber(std::copysign(nan, -1.0), format, Point), "-NAN");
    }
}

using FormatBySettingsTest = SettingsFileTest;

TEST_F(FormatBySettingsTest, ReadsTheFileAtEveryCall)
{
    // The fixture's empty settings file makes the first two calls use the defaults {2, 5, 4}.
    // After the three writes, the next call uses exponential form with Precision 4 and two
    // exponent digits. The separators are global state, so they are saved here and set back at the
    // end.
    const TRegionalSeparators saved = RegionalSeparators();
    SetRegionalSeparators(Point);
    EXPECT_EQ(FormatNumber(3.14159265), "3.1416");
    EXPECT_EQ(FormatNumber(123456.7), "1.2346E0005");

    WriteSettingInt("OutFormat", "Format", 1);
    WriteSettingInt("OutFormat", "Digits", 2);
    WriteSettingInt("OutFormat", "Precision", 4);
    EXPECT_EQ(FormatNumber(1234.56789), "1.235E+03");

    SetRegionalSeparators(Ukrainian);
    EXPECT_EQ(FormatNumber(1234.56789), "1,235E+03");
    SetRegionalSeparators(saved);
}

TEST(ParseNumberTest, AcceptsPointOrCommaLiterals)
{
    const struct {
        const char* Text;
        double Expected;
    } cases[] = {
        {"1,5", 1.5},    {"1.5", 1.5},   {" 1.5", 1.5},   {"+1.5e3", 1500}, {".5", 0.5},    {"5.", 5},
        {"-2E-2", -0.02}, {"1e+2", 100},  {"  -7", -7},    {".", 0},         {"E3", 0},      {"1,000", 1},
        {"-,5", -0.5},   {"4.9e-324", 4.9e-324},
        // Below the smallest double: underflow gives zero, as arithmetic does.
        {"1e-999", 0},
    };
    // Either "." or "," is taken as the decimal point, so "1,000" is 1 and not a thousand. Leading
    // spaces are allowed. "." and "E3" both parse as 0.
    for (const auto& c : cases)
        EXPECT_EQ(ParseNumber(c.Text), c.Expected) << c.Text;
}

TEST(ParseNumberTest, RefusesOtherTextsNamingThemAsTyped)
{
    // Refused texts: a trailing space, an inner space, a tab, a repeated sign, hexadecimal
    // notation, the words inf and nan, and values past the double range such as 1e999. Too small a
    // value, by contrast, is accepted as zero.
    const char* texts[] = {"1.5 ", "1 000", " ", "+", " -", "1e", "1e+", "abc", "1.2.3", "1,5,",
                           "\t1", "--1", "0x10", "inf", "nan", "1e999", "-1e400"};
    const TLanguage savedLanguage = CurrentLanguage();
    const std::pair<TLanguage, std::string> languages[] = {{TLanguage::Ukrainian, " - не число! Помилка."},
                                                           {TLanguage::Russian, " - не число! Ошибка."},
                                                           {TLanguage::English, " - not a number! Error."}};
    for (const auto& [language, suffix] : languages) {
        SetCurrentLanguage(language);
        for (const char* text : texts) {
            try {
                ParseNumber(text);
                ADD_FAILURE() << "accepted: " << text;
            } catch (const EConvertError& error) {
                // The message is the typed text followed by a suffix in the current language,
                // which is why each language is set in turn and the saved one restored after the
                // loop.
                EXPECT_EQ(error.what(), text + suffix);
            }
        }
        try {
            ParseNumber("");
            ADD_FAILURE() << "accepted the empty text";
        } catch (const EConvertError& error) {
            // The empty text is named as a single space in quotes.
            EXPECT_EQ(error.what(), "\" \"" + suffix);
        }
    }
    SetCurrentLanguage(savedLanguage);
}

// A column of readings is printed with the decimals of the reading that has most, so that 0.150 stands
// beside 0.151; a reading that needs an exponent leaves each in its own form.
TEST(ColumnDecimals, ReadingsReadAlike)
{
    struct Case {
        std::vector<double> Values;
        int Decimals;
        std::vector<std::string> Texts;
    };
    // ColumnDecimals gives the largest decimal count among the readings: 0 for an empty list and
    // -1 when a reading such as 1e-20 needs an exponent. FormatInColumn then pads every reading to
    // that count, or, with -1, writes each in its own form. The binary error in 0.1 + 0.2 adds no
    // decimals: it counts as 0.3.
    const std::vector<Case> cases = {
        {{}, 0, {}},
        {{0.151, 0.15, 0.148}, 3, {"0.151", "0.150", "0.148"}},
        {{0.05, 0.1, 0.2}, 2, {"0.05", "0.10", "0.20"}},
        {{12, 13, 14}, 0, {"12", "13", "14"}},
        {{-1.5, 2}, 1, {"-1.5", "2.0"}},
        {{1e-20, 0.5}, -1, {"1e-20", "0.5"}},
        {{0.1 + 0.2, 1}, 1, {"0.3", "1.0"}},
    };
    SetRegionalSeparators({".", ","});
    for (const auto& c : cases) {
        EXPECT_EQ(ColumnDecimals(c.Values), c.Decimals);
        for (size_t i = 0; i < c.Values.size(); ++i)
            EXPECT_EQ(FormatInColumn(c.Values[i], c.Decimals), c.Texts[i]);
    }
    // With the comma separator, the padded text takes the regional decimal separator as well.
    SetRegionalSeparators({",", " "});
    EXPECT_EQ(FormatInColumn(0.15, 3), "0,150");
    SetRegionalSeparators({".", ","});
}

// A typed parameter printed back in a report: whole, positional, never "4e-06".
TEST(PositionalText, TypedNumbersWithoutAnExponent)
{
    const struct {
        double Value;
        const char* Text;
    } cases[] = {{4e-06, "0,000004"}, {0.1, "0,1"}, {1.2e7, "12000000"}, {-0.0125, "-0,0125"}, {100, "100"}};
    // Under Ukrainian separators, 4e-06 comes out as "0,000004" and 1.2e7 as the whole "12000000".
    // The separators are set back to Point after the loop.
    SetRegionalSeparators(Ukrainian);
    for (const auto& c : cases)
        EXPECT_EQ(PositionalText(c.Value), c.Text);
    SetRegionalSeparators(Point);
}

// Unit texts as users write them, Latin and Cyrillic, to their factor and dimensions.
#include "units/unit_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Checks ParseUnit, which reads a unit text into three parts: a factor to the coherent unit, an
// exponent vector over seven base dimensions, and a flag for the Celsius scale. It also checks
// FormatUnit, which prints a parsed unit back. The named constants fix the order of the exponents
// as length, mass, time, current, temperature, amount and intensity. Derived dimensions are
// combinations of these, so Voltage {2,1,-3,-1,0,0,0} is length² · mass · time⁻³ · current⁻¹. One
// table pairs texts with expected results, and a list gives texts that must be refused.
constexpr TDimensions None{};
constexpr TDimensions Length{1, 0, 0, 0, 0, 0, 0};
constexpr TDimensions Mass{0, 1, 0, 0, 0, 0, 0};
constexpr TDimensions Time{0, 0, 1, 0, 0, 0, 0};
constexpr TDimensions Current{0, 0, 0, 1, 0, 0, 0};
constexpr TDimensions Temperature{0, 0, 0, 0, 1, 0, 0};
constexpr TDimensions PerTemperature{0, 0, 0, 0, -1, 0, 0};
constexpr TDimensions Amount{0, 0, 0, 0, 0, 1, 0};
constexpr TDimensions Intensity{0, 0, 0, 0, 0, 0, 1};
constexpr TDimensions Voltage{2, 1, -3, -1, 0, 0, 0};
constexpr TDimensions Resistance{2, 1, -3, -2, 0, 0, 0};
constexpr TDimensions Power{2, 1, -3, 0, 0, 0, 0};
constexpr TDimensions Energy{2, 1, -2, 0, 0, 0, 0};
constexpr TDimensions Force{1, 1, -2, 0, 0, 0, 0};
constexpr TDimensions Pressure{-1, 1, -2, 0, 0, 0, 0};
constexpr TDimensions Frequency{0, 0, -1, 0, 0, 0, 0};
constexpr TDimensions Illuminance{-2, 0, 0, 0, 0, 0, 1};
constexpr TDimensions Volume{3, 0, 0, 0, 0, 0, 0};
constexpr TDimensions Area{2, 0, 0, 0, 0, 0, 0};
constexpr TDimensions Concentration{-3, 1, 0, 0, 0, 0, 0};
constexpr TDimensions Acceleration{1, 0, -2, 0, 0, 0, 0};
constexpr TDimensions Conductivity{1, 1, -3, 0, -1, 0, 0};

struct TUnitCase {
    const char* Text;
    double Factor;
    TDimensions Dimensions;
    // Only the °C-style texts set this. K has the same dimension and factor without it, so the
    // flag alone separates the Celsius scale.
    bool Celsius = false;
};

// clang-format off
const TUnitCase UnitCases[] = {
    {"m", 1, Length},          {"м", 1, Length},           {"мм", 1e-3, Length},      {"mm", 1e-3, Length},
    {"км", 1e3, Length},       {"мкм", 1e-6, Length},      {"µm", 1e-6, Length},      {"нм", 1e-9, Length},
    {"г", 1e-3, Mass},         {"кг", 1, Mass},            {"мг", 1e-6, Mass},        {"мкг", 1e-9, Mass},
    {"т", 1e3, Mass},          {"с", 1, Time},             {"мс", 1e-3, Time},        {"хв", 60, Time},
    {"мин", 60, Time},         {"min", 60, Time},          {"год", 3600, Time},       {"ч", 3600, Time},
    {"h", 3600, Time},         {"А", 1, Current},          {"мА", 1e-3, Current},     {"mA", 1e-3, Current},
    {"В", 1, Voltage},         {"мВ", 1e-3, Voltage},      {"кВ", 1e3, Voltage},      {"V", 1, Voltage},
    {"Ом", 1, Resistance},     {"кОм", 1e3, Resistance},   {"МОм", 1e6, Resistance},  {"Ω", 1, Resistance},
    {"kΩ", 1e3, Resistance},   {"Вт", 1, Power},           {"кВт", 1e3, Power},       {"Дж", 1, Energy},
    {"Н", 1, Force},           {"Па", 1, Pressure},        {"кПа", 1e3, Pressure},    {"МПа", 1e6, Pressure},
    {"гПа", 1e2, Pressure},    {"Гц", 1, Frequency},       {"кГц", 1e3, Frequency},   {"Hz", 1, Frequency},
    {"К", 1, Temperature},     {"K", 1, Temperature},      {"мК", 1e-3, Temperature},
    {"°C", 1, Temperature, true}, {"℃", 1, Temperature, true}, {"°С", 1, Temperature, true},
    {"моль", 1, Amount},       {"ммоль", 1e-3, Amount},    {"кд", 1, Intensity},      {"cd", 1, Intensity},
    {"лк", 1, Illuminance},    {"л", 1e-3, Volume},        {"мл", 1e-6, Volume},      {"L", 1e-3, Volume},
    {"дм3", 1e-3, Volume},     {"см3", 1e-6, Volume},      {"м3", 1, Volume},         {"см³", 1e-6, Volume},
    {"рад", 1, None},          {"ср", 1, None},            {"rad", 1, None},          {"°", std::numbers::pi / 180, None},
    // Products, quotients and powers.
    {"мг/дм3", 1e-3, Concentration}, {"mg/L", 1e-3, Concentration}, {"m/s^2", 1, Acceleration},
    {"м/с²", 1, Acceleration}, {"В·А", 1, Power},          {"V*A", 1, Power},         {"В А", 1, Power},
    {"Н·м", 1, Energy},        {"Н.м", 1, Energy},         {"Вт/(м·К)", 1, Conductivity},
    {"W/(m K)", 1, Conductivity}, {"1/K", 1, PerTemperature}, {"K^-1", 1, PerTemperature},
    {"K⁻¹", 1, PerTemperature}, {"°C⁻¹", 1, PerTemperature}, {"1/°C", 1, PerTemperature},
    {"K-1", 1, PerTemperature}, {"мм²", 1e-6, Area},       {"mm^2", 1e-6, Area},      {"(мм)^2", 1e-6, Area},
    {" мм / с ", 1e-3, {1, 0, -1, 0, 0, 0, 0}},
    // Dimensionless.
    {"%", 1e-2, None},         {"‰", 1e-3, None},          {"ppm", 1e-6, None},       {"1", 1, None},
    {"", 1, None},             {"  ", 1, None},            {"мм/м", 1e-3, None},      {"%/°C", 1e-2, PerTemperature},
};
// clang-format on

TEST(UnitText, ReadsFactorAndDimensions)
{
    // The rows mix Latin, Cyrillic and Greek symbols, and write exponents as superscripts, with a
    // caret, or as a bare digit (дм3, K-1). Products use ·, *, . or a space. Angles are
    // dimensionless, with ° carrying π/180. мм/м keeps its factor 1e-3 while its dimensions cancel
    // to none.
    for (const TUnitCase& c : UnitCases) {
        const auto unit = ParseUnit(c.Text);
        ASSERT_TRUE(unit) << c.Text;
        // The tolerance is relative to the expected factor, so нм at 1e-9 is checked as tightly as
        // км at 1e3.
        EXPECT_NEAR(unit->Factor, c.Factor, 1e-12 * c.Factor) << c.Text;
        EXPECT_EQ(unit->Dimensions, c.Dimensions) << c.Text;
        EXPECT_EQ(unit->CelsiusScale, c.Celsius) << c.Text;
    }
}

// Texts that are not units: unknown symbols, a prefix on a unit that takes none, a prefix alone, two
// prefixes, broken syntax, a power beyond reason.
TEST(UnitText, RefusesWhatIsNotAUnit)
{
    // Each text must give an empty result rather than a partial parse. For example, "кмин" and
    // "к°C" put a prefix on a unit that takes none, "ккм" stacks two prefixes, and "м^0" and
    // "м^1000" are refused exponents.
    for (const char* text : {"од.", "од",  "шт", "mm Hg", "мм рт. ст.", "кмин",   "к°C", "к", "ккм",  "мм/", "/м",
                             "(мм", "мм)", "м^", "м^x",   "м^0",        "м^1000", "м2x", "0", "м//с", "м^-", "мм**2"}) {
        EXPECT_FALSE(ParseUnit(text)) << text;
    }
}

TEST(UnitText, PrintsTheSymbolsAsWritten)
{
    const struct {
        const char* Text;
        const char* Printed;
    } cases[] = {
        {"мг/дм3", "мг/дм³"},
        {"Вт/(м·К)", "Вт/(м·К)"},
        {"K^-1", "K⁻¹"},
        {"1/°C", "°C⁻¹"},
        {"В*А", "В·А"},
        {"м/м", "1"},
        {"", "1"},
        {"м·м", "м²"},
    };
    // The parse result is dereferenced unchecked, so every text here must parse. The printed form
    // uses superscript exponents, · for products and negative powers instead of 1/, and it cancels
    // м/м to 1 and combines м·м to м².
    for (const auto& c : cases)
        EXPECT_EQ(FormatUnit(*ParseUnit(c.Text)), c.Printed) << c.Text;
}

} // namespace

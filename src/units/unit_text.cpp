/*
 * Turns a unit text into a TUnit: a factor to the coherent SI unit, exponents of the seven base
 * dimensions, and the symbols as written with their powers. It does this with a small
 * recursive-descent reader over the text decoded to code points. TUnitReader::Read drives Product,
 * which joins Factors by multiplication or division from the left. A Factor is a bracketed
 * Product, a whole number or a symbol, each optionally followed by a power. Symbols are looked up
 * whole in KnownUnits first, then as a prefix from Prefixes followed by a prefixable unit. Any
 * piece that does not read makes the whole text unreadable.
 */
#include "units/unit_text.h"

#include "formula/formula_text.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace {

// One row of the symbol table: the UTF-8 symbol, how many coherent SI units one of it is, its
// exponents of the seven base units, and whether a prefix may stand before it.
struct TKnownUnit {
    std::string_view Symbol;
    // Multiplied into TUnit::Factor; for "bar" it is 1e5, so one bar is 10⁵ Pa.
    double Factor;
    TDimensions Dimensions; // m, kg, s, A, K, mol, cd
    // False for units such as "t", "min", "h", "°C" and "%", so "kt" or "mh" do not read: the
    // prefix loop passes over a match whose unit is not prefixable.
    bool Prefixable;
};

// The dimensionless exponent set, given to rad, sr, °, %, ‰, ppm and ppb.
constexpr TDimensions None{};
constexpr TDimensions Metre{1, 0, 0, 0, 0, 0, 0};
constexpr TDimensions Kilogram{0, 1, 0, 0, 0, 0, 0};
constexpr TDimensions Second{0, 0, 1, 0, 0, 0, 0};
constexpr TDimensions Ampere{0, 0, 0, 1, 0, 0, 0};
constexpr TDimensions Kelvin{0, 0, 0, 0, 1, 0, 0};
constexpr TDimensions Mole{0, 0, 0, 0, 0, 1, 0};
constexpr TDimensions Candela{0, 0, 0, 0, 0, 0, 1};
// Exponents come in the order of TKnownUnit::Dimensions, so Volt {2, 1, -3, -1, ...} is
// m²·kg·s⁻³·A⁻¹.
constexpr TDimensions Volt{2, 1, -3, -1, 0, 0, 0};
constexpr TDimensions Ohm{2, 1, -3, -2, 0, 0, 0};
constexpr TDimensions Watt{2, 1, -3, 0, 0, 0, 0};
constexpr TDimensions Joule{2, 1, -2, 0, 0, 0, 0};
constexpr TDimensions Newton{1, 1, -2, 0, 0, 0, 0};
constexpr TDimensions Pascal{-1, 1, -2, 0, 0, 0, 0};
constexpr TDimensions Hertz{0, 0, -1, 0, 0, 0, 0};
constexpr TDimensions Coulomb{0, 0, 1, 1, 0, 0, 0};
constexpr TDimensions Farad{-2, -1, 4, 2, 0, 0, 0};
constexpr TDimensions Henry{2, 1, -2, -2, 0, 0, 0};
constexpr TDimensions Siemens{-2, -1, 3, 2, 0, 0, 0};
constexpr TDimensions Tesla{0, 1, -2, -1, 0, 0, 0};
constexpr TDimensions Weber{2, 1, -2, -1, 0, 0, 0};
constexpr TDimensions Lux{-2, 0, 0, 0, 0, 0, 1};
constexpr TDimensions Gray{2, 0, -2, 0, 0, 0, 0};
// Backs the litre rows, whose factor 1e-3 makes one litre 10⁻³ m³.
constexpr TDimensions Volume{3, 0, 0, 0, 0, 0, 0};

// The joules in one electronvolt, used as the factor of the "eV", "еВ" and "эВ" rows.
constexpr double Electronvolt = 1.602176634e-19;

// Latin, then Cyrillic. The kilogram is the gram with its prefix; the radian and the steradian are
// dimensionless, as in the SI.
// clang-format off
constexpr TKnownUnit KnownUnits[] = {
    {"m", 1, Metre, true},         {"м", 1, Metre, true},
    {"g", 1e-3, Kilogram, true},   {"г", 1e-3, Kilogram, true},
    {"t", 1e3, Kilogram, false},   {"т", 1e3, Kilogram, false},
    {"s", 1, Second, true},        {"с", 1, Second, true},
    {"min", 60, Second, false},    {"мин", 60, Second, false},   {"хв", 60, Second, false},
    {"h", 3600, Second, false},    {"ч", 3600, Second, false},   {"год", 3600, Second, false},
    {"d", 86400, Second, false},   {"сут", 86400, Second, false}, {"доб", 86400, Second, false},
    {"A", 1, Ampere, true},        {"А", 1, Ampere, true},
    {"K", 1, Kelvin, true},        {"К", 1, Kelvin, true},
    {"°C", 1, Kelvin, false},      {"℃", 1, Kelvin, false},     {"°С", 1, Kelvin, false},
    {"mol", 1, Mole, true},        {"моль", 1, Mole, true},
    {"cd", 1, Candela, true},      {"кд", 1, Candela, true},
    {"V", 1, Volt, true},          {"В", 1, Volt, true},
    {"Ω", 1, Ohm, true},           {"Ohm", 1, Ohm, true},        {"ohm", 1, Ohm, true},    {"Ом", 1, Ohm, true},
    {"W", 1, Watt, true},          {"Вт", 1, Watt, true},
    {"J", 1, Joule, true},         {"Дж", 1, Joule, true},
    {"N", 1, Newton, true},        {"Н", 1, Newton, true},
    {"Pa", 1, Pascal, true},       {"Па", 1, Pascal, true},
    {"bar", 1e5, Pascal, true},    {"бар", 1e5, Pascal, true},
    {"Hz", 1, Hertz, true},        {"Гц", 1, Hertz, true},
    {"C", 1, Coulomb, true},       {"Кл", 1, Coulomb, true},
    {"F", 1, Farad, true},         {"Ф", 1, Farad, true},
    {"H", 1, Henry, true},         {"Гн", 1, Henry, true},
    {"S", 1, Siemens, true},       {"См", 1, Siemens, true},
    {"T", 1, Tesla, true},         {"Тл", 1, Tesla, true},
    {"Wb", 1, Weber, true},        {"Вб", 1, Weber, true},
    {"lm", 1, Candela, true},      {"лм", 1, Candela, true},
    {"lx", 1, Lux, true},          {"лк", 1, Lux, true},
    {"Bq", 1, Hertz, true},        {"Бк", 1, Hertz, true},
    {"Gy", 1, Gray, true},         {"Гр", 1, Gray, true},
    {"Sv", 1, Gray, true},         {"Зв", 1, Gray, true},
    {"eV", Electronvolt, Joule, true}, {"еВ", Electronvolt, Joule, true}, {"эВ", Electronvolt, Joule, true},
    {"L", 1e-3, Volume, true},     {"l", 1e-3, Volume, true},    {"л", 1e-3, Volume, true},
    {"rad", 1, None, true},        {"рад", 1, None, true},
    {"sr", 1, None, true},         {"ср", 1, None, true},
    {"°", std::numbers::pi / 180, None, false},
    {"%", 1e-2, None, false},      {"‰", 1e-3, None, false},
    {"ppm", 1e-6, None, false},    {"ppb", 1e-9, None, false},
};
// clang-format on

struct TPrefix {
    // Several prefix letters are also unit symbols ("m", "T", "с", "г"), which is why SymbolUnit
    // tries the whole symbol before splitting off a prefix.
    std::string_view Symbol;
    double Factor;
};

// Two-letter prefixes first: «мкм» is a micrometre, «дам» a decametre.
// clang-format off
constexpr TPrefix Prefixes[] = {
    {"da", 1e1},  {"да", 1e1},  {"мк", 1e-6},
    {"Y", 1e24},  {"Z", 1e21},  {"E", 1e18},   {"P", 1e15},  {"T", 1e12},  {"G", 1e9},   {"M", 1e6},
    {"k", 1e3},   {"h", 1e2},   {"d", 1e-1},   {"c", 1e-2},  {"m", 1e-3},  {"µ", 1e-6},  {"μ", 1e-6},
    {"u", 1e-6},  {"n", 1e-9},  {"p", 1e-12},  {"f", 1e-15}, {"a", 1e-18},
    {"П", 1e15},  {"Т", 1e12},  {"Г", 1e9},    {"М", 1e6},   {"к", 1e3},   {"г", 1e2},   {"д", 1e-1},
    {"с", 1e-2},  {"м", 1e-3},  {"н", 1e-9},   {"п", 1e-12}, {"ф", 1e-15}, {"а", 1e-18},
};
// clang-format on

bool IsCelsius(std::string_view symbol)
{
    // The three spellings of the degree Celsius that KnownUnits holds: degree sign with Latin C,
    // the single ℃ sign, and degree sign with Cyrillic С.
    return symbol == "°C" || symbol == "℃" || symbol == "°С";
}

// An exact, case-sensitive byte comparison in table order, where the first equal row wins. "°C"
// comes back with factor 1 and the kelvin dimension; the scale's zero is marked separately by
// Read.
const TKnownUnit* FindUnit(std::string_view symbol)
{
    for (const TKnownUnit& unit : KnownUnits)
        if (unit.Symbol == symbol)
            return &unit;
    return nullptr;
}

// A known symbol, or a prefix and a prefixable symbol.
std::optional<TUnit> SymbolUnit(const std::string& symbol)
{
    TUnit unit;
    // The term keeps the symbol as written, prefix included, so "мм" stays one term "мм" with
    // power 1 rather than "м" with a factor.
    unit.Terms.push_back({symbol, 1});
    // The whole symbol is tried first, so "min" is the minute and "cd" the candela rather than a
    // milli- or centi- split, and "T" alone is the tesla.
    if (const TKnownUnit* known = FindUnit(symbol)) {
        unit.Factor = known->Factor;
        unit.Dimensions = known->Dimensions;
        return unit;
    }
    const std::string_view text = symbol;
    for (const TPrefix& prefix : Prefixes) {
        // A prefix must be followed by at least one more byte, so a bare prefix is never split
        // into prefix and empty unit. Comparing bytes is enough because both sides are UTF-8.
        if (text.size() <= prefix.Symbol.size() || text.substr(0, prefix.Symbol.size()) != prefix.Symbol)
            continue;
        // Only one prefix is split off, and what remains must be a table symbol by itself. So
        // "мкм" is micro plus metre, while "кмм" finds no unit.
        const TKnownUnit* known = FindUnit(text.substr(prefix.Symbol.size()));
        // A match on a non-prefixable unit does not end the search; the later prefixes are still
        // tried before giving up.
        if (known && known->Prefixable) {
            // The factors multiply: "кг" is 1e3 × 1e-3 = 1, the kilogram, and "hPa" is 1e2 × 1 =
            // 100 Pa.
            unit.Factor = prefix.Factor * known->Factor;
            unit.Dimensions = known->Dimensions;
            return unit;
        }
    }
    // For example "Hg" of «mm Hg»: it is not a table symbol, and no prefix leaves a known unit
    // behind.
    return std::nullopt;
}

// Superscript digits and minus as written in «мм²», «K⁻¹».
int SuperscriptDigit(char32_t c)
{
    // Returns −1 for any other character, so one call both tests for a superscript digit and gives
    // its value.
    switch (c) {
    case U'⁰':
        return 0;
    case U'¹':
        return 1;
    case U'²':
        return 2;
    case U'³':
        return 3;
    case U'⁴':
        return 4;
    case U'⁵':
        return 5;
    case U'⁶':
        return 6;
    case U'⁷':
        return 7;
    case U'⁸':
        return 8;
    case U'⁹':
        return 9;
    default:
        return -1;
    }
}

bool IsProductSign(char32_t c)
{
    // The full stop counts as a product sign, so "Н.м" reads as newton times metre.
    return c == U'·' || c == U'*' || c == U'.' || c == U'⋅' || c == U'×' || c == U'∙';
}

bool IsMinus(char32_t c)
{
    return c == U'-' || c == U'−';
}

bool IsSymbolChar(char32_t c)
{
    // Defined by exclusion: any character that is not a digit, sign, bracket, space or superscript
    // belongs to a symbol. Letters of any script, °, %, ‰ and Ω therefore run together into one
    // symbol.
    return !(IsDigit(c) || IsProductSign(c) || IsMinus(c) || c == U' ' || c == U'\t' || c == U'/' || c == U'(' ||
             c == U')' || c == U'^' || c == U'+' || c == U'⁻' || SuperscriptDigit(c) >= 0);
}

// Nesting of brackets a unit text may have; deeper texts are not units.
constexpr int MaxDepth = 8;
// Powers beyond this are not units either, and would overflow the factor.
constexpr int MaxPower = 99;

class TUnitReader {
  public:
    // Text refers to the caller's string, which must outlive the reader. Decoded holds its code
    // points and the byte offsets where they begin, which Symbol uses to cut symbols back out of
    // Text.
    explicit TUnitReader(const std::string& text) : Text(text), Decoded(DecodeUtf8(text)) {}

    std::optional<TUnit> Read()
    {
        SkipSpaces();
        // An empty or blank text reads as a default TUnit.
        if (AtEnd())
            return TUnit{};
        std::optional<TUnit> unit = Product(0);
        SkipSpaces();
        // Anything left after the top-level product, such as an unmatched ")", makes the whole
        // text unreadable.
        if (!unit || !AtEnd())
            return std::nullopt;
        // Only a lone °C at power 1 marks the Celsius scale; "°C⁻¹" or "°C·m" carry just the
        // kelvin dimension.
        unit->CelsiusScale = unit->Terms.size() == 1 && unit->Terms[0].Power == 1 && IsCelsius(unit->Terms[0].Symbol);
        return unit;
    }

  private:
    const std::string& Text;
    TDecodedText Decoded;
    size_t At = 0;

    bool AtEnd() const { return At >= Decoded.Chars.size(); }
    // Past the end this yields '\0', which equals none of the signs the reader compares against.
    // Symbol still checks AtEnd itself, because IsSymbolChar would accept '\0'.
    char32_t Next() const { return AtEnd() ? U'\0' : Decoded.Chars[At]; }

    // Reports whether anything was skipped, because a space is what joins two factors written side
    // by side.
    bool SkipSpaces()
    {
        const size_t start = At;
        while (Next() == U' ' || Next() == U'\t')
            ++At;
        return At != start;
    }

    // Factors are joined from the left, so "W/m K" is (W/m)·K and "m/s/s" is (m/s)/s; "W/(m·K)"
    // needs its brackets.
    std::optional<TUnit> Product(int depth)
    {
        std::optional<TUnit> unit = Factor(depth);
        while (unit) {
            const bool spaced = SkipSpaces();
            const char32_t c = Next();
            // A ")" is left for the Factor that opened the bracket to consume; at the top level,
            // Read refuses it.
            if (AtEnd() || c == U')')
                break;
            bool divide = false;
            if (c == U'/' || IsProductSign(c)) {
                divide = c == U'/';
                ++At;
                SkipSpaces();
            }
            else if (!spaced)
                return std::nullopt;
            const std::optional<TUnit> next = Factor(depth);
            if (!next)
                return std::nullopt;
            unit = divide ? DivideUnits(*unit, *next) : MultiplyUnits(*unit, *next);
        }
        return unit;
    }

    // depth counts the open brackets, and a level past MaxDepth is refused before it is entered.
    std::optional<TUnit> Factor(int depth)
    {
        std::optional<TUnit> unit;
        bool afterSymbol = false;
        if (Next() == U'(') {
            if (depth >= MaxDepth)
                return std::nullopt;
            ++At;
            SkipSpaces();
            unit = Product(depth + 1);
            SkipSpaces();
            if (Next() != U')')
                return std::nullopt;
            ++At;
        }
        else if (IsDigit(Next()))
            unit = Number();
        else {
            unit = Symbol();
            afterSymbol = true;
        }
        if (!unit)
            return std::nullopt;
        // Bare digits, or "-" followed by a digit, count as a power only right after a symbol. So
        // "дм3" is a cubic decimetre, while "(дм)3" does not read.
        const std::optional<int> power = Power(afterSymbol);
        if (!power)
            return std::nullopt;
        // Worked: "мг/дм3" reads "мг" (factor 1e-6, mass), then "дм" (0.1, length) raised to 3 by
        // PowerOfUnit, and divides the first by the second.
        return *power == 1 ? unit : PowerOfUnit(*unit, *power);
    }

    // A whole number: «1» of «1/K», or a factor such as «100».
    std::optional<TUnit> Number()
    {
        double value = 0;
        // The loop stops once the value reaches 10¹⁵, and any digits still left make the text
        // unreadable, so the value fits the long long it is written as.
        while (IsDigit(Next()) && value < 1e15)
            value = value * 10 + static_cast<double>(Decoded.Chars[At++] - U'0');
        if (IsDigit(Next()))
            return std::nullopt;
        TUnit unit;
        unit.Factor = value;
        // Zero is refused. One adds no term, so "1/K" carries only the kelvin term, while "100"
        // adds a term "100".
        if (value == 0)
            return std::nullopt;
        if (value != 1)
            unit.Terms.push_back({std::to_string(static_cast<long long>(value)), 1});
        return unit;
    }

    std::optional<TUnit> Symbol()
    {
        const size_t start = At;
        while (!AtEnd() && IsSymbolChar(Next()))
            ++At;
        // Nothing is read when the next character cannot start a symbol, such as a sign or ")"
        // right after "/".
        if (At == start)
            return std::nullopt;
        // The symbol is cut from the original bytes by offsets, so multi-byte symbols such as "мм"
        // or "°C" are looked up as written.
        return SymbolUnit(Text.substr(Decoded.Offsets[start], Decoded.Offsets[At] - Decoded.Offsets[start]));
    }

    // «^-1», «⁻¹», and right after a symbol also «3» and «-1» (дм3, K-1); 1 where none is written.
    std::optional<int> Power(bool afterSymbol)
    {
        // After "^" comes an optional minus (hyphen or U+2212) or plus, then ASCII digits, as in
        // "K^-1" or "m^+2".
        if (Next() == U'^') {
            ++At;
            const bool negative = IsMinus(Next());
            if (negative || Next() == U'+')
                ++At;
            return Digits(negative, [](char32_t c) { return IsDigit(c) ? static_cast<int>(c - U'0') : -1; });
        }
        // The superscript form: an optional "⁻", then superscript digits, as in "K⁻¹" or "мм²".
        if (Next() == U'⁻' || SuperscriptDigit(Next()) >= 0) {
            const bool negative = Next() == U'⁻';
            if (negative)
                ++At;
            return Digits(negative, SuperscriptDigit);
        }
        if (afterSymbol &&
            (IsDigit(Next()) || (IsMinus(Next()) && At + 1 < Decoded.Chars.size() && IsDigit(Decoded.Chars[At + 1])))) {
            const bool negative = IsMinus(Next());
            if (negative)
                ++At;
            return Digits(negative, [](char32_t c) { return IsDigit(c) ? static_cast<int>(c - U'0') : -1; });
        }
        return 1;
    }

    template <class DigitOf> std::optional<int> Digits(bool negative, DigitOf digitOf)
    {
        int power = 0;
        const size_t start = At;
        while (!AtEnd() && digitOf(Next()) >= 0) {
            power = power * 10 + digitOf(Next());
            // Checked after each digit, so the power never exceeds 99 and "m^100" fails at its
            // third digit.
            if (power > MaxPower)
                return std::nullopt;
            ++At;
        }
        // No digits ("m^", "K⁻") or a zero power ("m^0") do not read.
        if (At == start || power == 0)
            return std::nullopt;
        return negative ? -power : power;
    }
};

} // namespace

// Each call reads with a fresh reader, whose reference to text lasts only for this call.
std::optional<TUnit> ParseUnit(const std::string& text)
{
    return TUnitReader(text).Read();
}

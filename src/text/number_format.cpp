/*
 * Formats doubles by a number-format setting and parses typed decimal literals. Every form begins
 * with RoundToSignificant, which rounds once through to_chars into a digit string and a decimal
 * exponent. The exponential, general and fixed forms then only rearrange those digits. The fixed
 * form falls back to scientific notation for too many integer digits and to the general form for
 * values that would print as zero. The decimal and thousands separators come from one variable
 * that SetRegionalSeparators replaces.
 */
#include "text/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "text/convert_error.h"
#include "text/language.h"
#include "text/settings.h"

// magnitude must be finite and not negative, and significant at least 1. 0.0123456 with 3 gives
// "1.23e-02": Digits "123", Exponent -2.
TRounded RoundToSignificant(double magnitude, int significant)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                   significant - 1).ptr;
    const std::string_view text(buffer, end);
    const auto e = text.find('e');
    TRounded rounded;
    for (char c : text.substr(0, e))
        if (c != '.')
            rounded.Digits += c;
    auto exponentText = text.substr(e + 1);
    // from_chars does not accept a leading plus sign.
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), rounded.Exponent);
    return rounded;
}

std::string GroupedDigits(const std::string& integer, const std::string& thousands)
{
    std::string text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A separator goes before digit i whenever the digits left are a multiple of three:
        // "1234567" gives 1,234,567.
        if (i > 0 && (integer.size() - i) % 3 == 0)
            text += thousands;
        text += integer[i];
    }
    return text;
}

std::string WithUnit(const std::string& number, const std::string& unit)
{
    return unit.empty() ? number : number + " " + unit;
}

std::string Signed(bool negative, const std::string& text, bool isZero)
{
    // isZero drops the minus, so -0 or a negative value rounded to zero prints without one.
    return negative && !isZero ? "-" + text : text;
}

bool AllZeros(std::string_view digits)
{
    return digits.find_first_not_of('0') == std::string_view::npos;
}

namespace {

TRegionalSeparators Separators;

std::string WithoutTrailingZeros(std::string digits)
{
    const auto last = digits.find_last_not_of('0');
    // "1200" gives "12"; all zeros give an empty text.
    digits.erase(last == std::string::npos ? 0 : last + 1);
    return digits;
}

std::string ExponentText(int exponent, int minimumDigits, bool alwaysSigned)
{
    std::string digits = std::to_string(std::abs(exponent));
    // Padding only up to four digits: (-5, 2) gives "E-05", and a minimumDigits of 18 pads
    // nothing.
    if (minimumDigits <= 4 && static_cast<int>(digits.size()) < minimumDigits)
        digits.insert(0, minimumDigits - digits.size(), '0');
    const char* sign = exponent < 0 ? "-" : alwaysSigned ? "+" : "";
    return "E" + (sign + digits);
}

// The general form's scientific notation, which the fixed form also falls back to.
std::string ScientificText(const TRounded& rounded, int exponentDigits, const std::string& decimal)
{
    const std::string digits = WithoutTrailingZeros(rounded.Digits);
    // Digits empty after trimming means the rounded value was zero.
    std::string text(1, digits.empty() ? '0' : digits[0]);
    if (digits.size() > 1)
        text += decimal + digits.substr(1);
    return text + ExponentText(rounded.Exponent, exponentDigits, false);
}

struct TPositional {
    std::string Integer;
    std::string Fraction;
};

TPositional PositionalFromRounded(const TRounded& rounded)
{
    // Exponent -2 with Digits "123" gives "0" and "0123", that is 0.0123; Exponent 4 with "12"
    // pads to "12000" and an empty fraction.
    if (rounded.Exponent < 0)
        return {"0", std::string(-rounded.Exponent - 1, '0') + rounded.Digits};
    std::string digits = rounded.Digits;
    const auto integerDigits = static_cast<std::size_t>(rounded.Exponent) + 1;
    if (digits.size() < integerDigits)
        digits.append(integerDigits - digits.size(), '0');
    return {digits.substr(0, integerDigits), digits.substr(integerDigits)};
}

TPositional PositionalWithDecimals(double magnitude, int decimals)
{
    char buffer[64]; // enough: only magnitudes below 1e18 reach here
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals).ptr;
    const std::string_view text(buffer, end);
    const auto point = text.find('.');
    if (point == std::string_view::npos)
        return {std::string(text), ""};
    return {std::string(text.substr(0, point)), std::string(text.substr(point + 1))};
}

std::string ExponentialForm(double value, int precision, int digits, const std::string& decimal)
{
    const TRounded rounded = RoundToSignificant(std::fabs(value), precision);
    // Trailing zeros stay, so 1200 at precision 3 with digits 2 reads "1.20E+03".
    const std::string text = rounded.Digits.substr(0, 1) + decimal + rounded.Digits.substr(1)
                             + ExponentText(rounded.Exponent, digits, true);
    return Signed(std::signbit(value), text, AllZeros(rounded.Digits));
}

std::string GeneralForm(double value, int precision, int digits, const std::string& decimal)
{
    TRounded rounded = RoundToSignificant(std::fabs(value), precision);
    if (AllZeros(rounded.Digits))
        return "0";
    std::string text;
    // As printf's %g: positional for exponents from -4 up to precision - 1. At precision 3,
    // 0.000123 prints positionally and 0.0000123 in scientific notation.
    if (rounded.Exponent >= -4 && rounded.Exponent < precision) {
        rounded.Digits = WithoutTrailingZeros(rounded.Digits);
        const TPositional positional = PositionalFromRounded(rounded);
        text = positional.Integer + (positional.Fraction.empty() ? "" : decimal + positional.Fraction);
    } else {
        text = ScientificText(rounded, digits, decimal);
    }
    return Signed(std::signbit(value), text, false);
}

// The exponent of the fixed form's fallback for tiny values, unpadded ("4.4E-6"): in the fixed form Digits
// counts decimals, not exponent digits.
constexpr int kUnpaddedExponent = 0;

std::string FixedForm(double value, int precision, int digits, const TRegionalSeparators& separators,
                      bool grouping)
{
    const double magnitude = std::fabs(value);
    const TRounded rounded = RoundToSignificant(magnitude, precision);
    // More integer digits than significant ones: 123456 at precision 4 has Exponent 5, so 6 > 4
    // and it goes to scientific notation.
    if (rounded.Exponent + 1 > precision)
        return Signed(std::signbit(value), ScientificText(rounded, digits, separators.Decimal), false);
    // One rounding only, at whichever limit is coarser: significant digits or decimals.
    const int decimals = std::clamp(digits, 0, 18);
    // precision - 1 - Exponent is how many decimals the significant digits reach. For 3.14159 at
    // precision 4 that is 3, so digits 2 takes the fixed path and gives 3.14, while digits 5 keeps
    // the rounded 3.142.
    TPositional positional = precision - 1 - rounded.Exponent < decimals ? PositionalFromRounded(rounded)
                                                                         : PositionalWithDecimals(magnitude, decimals);
    positional.Fraction = WithoutTrailingZeros(positional.Fraction);
    // showsZero means the rounding left nothing but zeros, as 0.00004 at 2 decimals does.
    const bool showsZero = positional.Fraction.empty() && AllZeros(positional.Integer);
    if (value == 0 || !showsZero) {
        const std::string integer = grouping ? GroupedDigits(positional.Integer, separators.Thousands) : positional.Integer;
        const std::string text = integer + (positional.Fraction.empty() ? "" : separators.Decimal + positional.Fraction);
        // An exact zero passes here too, and -0.0 prints without a minus.
        return Signed(std::signbit(value), text, showsZero);
    }
    // A value that is not zero is never shown as "0" (an uncertainty of 4.4E-6 Ω is not none): it keeps the
    // setting's significant digits, in positional notation down to 0.0001 and in scientific notation below.
    return GeneralForm(value, precision, kUnpaddedExponent, separators.Decimal);
}

std::string NonFiniteText(double value)
{
    // -inf gives "-INF"; a NaN with its sign bit set gives "-NAN".
    return std::string(std::signbit(value) ? "-" : "") + (std::isnan(value) ? "NAN" : "INF");
}

// For a literal the conversion found out of range: true when it is too large, false when too small.
bool BeyondLargest(std::string_view integer, std::string_view fraction, bool negativeExponent,
                   std::string_view exponentDigits)
{
    int exponent = 0;
    for (char c : exponentDigits)
        exponent = std::min(exponent * 10 + (c - '0'), 1'000'000);
    if (negativeExponent)
        exponent = -exponent;
    const auto firstInteger = integer.find_first_not_of('0');
    // order is the decimal exponent of the first significant digit: 123.4 gives 2, 0.005 gives -3.
    // So 1e400 is too large (0 + 400 > 0) and 0.001e-400 too small.
    const int order = firstInteger != std::string_view::npos
                          ? static_cast<int>(integer.size() - firstInteger) - 1
                          : -static_cast<int>(fraction.find_first_not_of('0')) - 1;
    return order + exponent > 0;
}

// The literal's grammar: spaces, sign, digits, ".", digits, then "E"/"e", sign, digits; either digit group
// before the exponent may be empty. nullopt for a text that does not follow it or lies beyond the double range.
std::optional<double> DecimalLiteral(std::string_view text)
{
    // Leading spaces are skipped; a trailing space fails the check at the end.
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return std::nullopt;
    const auto optionalSign = [&] {
        const bool present = i < text.size() && (text[i] == '+' || text[i] == '-');
        const bool negative = present && text[i] == '-';
        i += present;
        return negative;
    };
    const auto digitRun = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return text.substr(start, i - start);
    };
    const bool negative = optionalSign();
    // A sign with nothing after it is no number.
    if (i == text.size())
        return std::nullopt;
    const std::string_view integer = digitRun();
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digitRun();
    }
    bool negativeExponent = false;
    std::string_view exponentDigits;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        negativeExponent = optionalSign();
        exponentDigits = digitRun();
        // An "e" needs digits after its optional sign, so "1e" and "1e+" are rejected.
        if (exponentDigits.empty())
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    // Rebuilt so that from_chars, which takes no plus sign, reads every accepted form: " +.5e3"
    // becomes "0.5e3".
    std::string canonical = std::string(negative ? "-" : "") + (integer.empty() ? "0" : std::string(integer)) + "."
                            + (fraction.empty() ? "0" : std::string(fraction));
    if (!exponentDigits.empty())
        canonical += std::string(negativeExponent ? "e-" : "e") + std::string(exponentDigits);
    double value = 0;
    const auto result = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    // from_chars reports overflow and underflow alike; BeyondLargest tells them apart.
    if (result.ec == std::errc::result_out_of_range) {
        if (BeyondLargest(integer, fraction, negativeExponent, exponentDigits))
            return std::nullopt;
        return negative ? -0.0 : 0.0; // below the smallest double: underflow is no error
    }
    return value;
}

} // namespace

void SetRegionalSeparators(const TRegionalSeparators& separators)
{
    Separators = separators;
}

const TRegionalSeparators& RegionalSeparators()
{
    return Separators;
}

std::string FormatNumber(double value)
{
    return FormatNumber(value, ReadNumberFormat(), Separators);
}

std::string FormatNumber(double value, const TNumberFormat& format, const TRegionalSeparators& separators)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    // Precision 1 becomes 2 and 25 becomes 18.
    const int precision = std::clamp(format.Precision, 2, 18);
    // Format 1 is exponential, 2 fixed and 3 fixed with thousands grouping; any other value gives
    // the general form.
    switch (format.Format) {
    case 1:
        return ExponentialForm(value, precision, format.Digits, separators.Decimal);
    case 2:
    case 3:
        return FixedForm(value, precision, format.Digits, separators, format.Format == 3);
    default:
        return GeneralForm(value, precision, format.Digits, separators.Decimal);
    }
}

double ParseNumber(const std::string& text)
{
    // The suffix is picked in the language current at this call.
    const std::string suffix = Msg(" - не число! Помилка.", " - не число! Ошибка.", " - not a number! Error.");
    std::string copy = text;
    // Both separators are read as a point, so "1,5" gives 1.5, while "1,234.5" has two points and
    // throws.
    std::ranges::replace(copy, ',', '.');
    if (copy.empty())
        throw EConvertError("\" \"" + suffix);
    const auto value = DecimalLiteral(copy);
    // The message quotes the text as typed, not the copy with points.
    if (!value)
        throw EConvertError(text + suffix);
    return *value;
}

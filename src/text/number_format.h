#pragma once
// Numbers shown to the user and numbers typed by the user.
#include <string>
#include <string_view>

// The display settings of the "OutFormat" section.
struct TNumberFormat {
    int Format = 2;    // 0 general, 1 exponential, 2 fixed, 3 fixed with thousands grouping
    int Precision = 5; // significant digits
    int Digits = 4;    // fixed: decimals; exponential and general: minimum exponent digits
};

// The user's regional separators (UTF-8 texts, e.g. "," and a no-break space); set at start-up.
struct TRegionalSeparators {
    std::string Decimal = ".";
    std::string Thousands = ",";
};
void SetRegionalSeparators(const TRegionalSeparators& separators);
const TRegionalSeparators& RegionalSeparators();

// Formats by the settings file (read at every call) and the regional separators.
std::string FormatNumber(double value);
// Formats by the given settings and separators.
std::string FormatNumber(double value, const TNumberFormat& format, const TRegionalSeparators& separators);

// A magnitude rounded to a number of significant digits: Digits[0].Digits[1..] × 10^Exponent.
struct TRounded {
    std::string Digits;
    int Exponent = 0;
};
TRounded RoundToSignificant(double magnitude, int significant);
// A value that rounds to zero shows no sign: the sign would be noise below the shown digits.
std::string Signed(bool negative, const std::string& text, bool isZero);
bool AllZeros(std::string_view digits);
// The integer digits with the thousands separator between groups of three.
std::string GroupedDigits(const std::string& integer, const std::string& thousands);
// A number and its unit with one space between; the number alone when there is no unit.
std::string WithUnit(const std::string& number, const std::string& unit);

// Point or comma as the decimal separator; EConvertError with the message of the language flag.
double ParseNumber(const std::string& text);

// A digit count outside 1..18 in the options window.
class ELessZero : public std::exception {
public:
    const char* what() const noexcept override { return ""; }
};

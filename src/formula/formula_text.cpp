/*
 * Decodes formula text from UTF-8 into code points with the byte offset of each, classifies the
 * characters both grammars share, and turns error kinds and positions into what an error record
 * holds. NumberWithExponentSign decodes with DecodeUtf8, finds the exponent with IsExponentLetter
 * and IsDigit, and then cuts the original bytes at the decoded offsets, so a two-byte Cyrillic
 * exponent letter is handled like a Latin one.
 */
#include "formula/formula_text.h"

#include "formula/parser_limits.h"
#include "text/language.h"

#include <limits>

namespace {
// Stands for each byte that does not start a well-formed sequence; one byte is consumed per
// replacement, so Chars and Offsets stay one-to-one.
constexpr char32_t ReplacementCharacter = 0xFFFD;
} // namespace

TDecodedText DecodeUtf8(const std::string& text)
{
    TDecodedText decoded;
    decoded.Chars.reserve(text.size());
    decoded.Offsets.reserve(text.size() + 1);
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(text[i]);
        decoded.Offsets.push_back(i);
        size_t length = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        }
        else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
            minimum = 0x80;
        }
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            minimum = 0x800;
        }
        else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            minimum = 0x10000;
        }
        // Length stays 0 for a continuation byte or a lead of 0xC0, 0xC1 or 0xF5 and above; a
        // sequence cut off by the end is invalid too, so E2 82 at the end gives two U+FFFD.
        bool valid = length > 0 && i + length <= size;
        for (size_t j = 1; valid && j < length; ++j) {
            const auto next = static_cast<unsigned char>(text[i + j]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (next & 0x3F);
        }
        // Rejects overlong forms (E0 80 80 decodes to 0, below the three-byte minimum 0x800),
        // values above U+10FFFF and surrogates.
        if (valid && length > 1 && (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
        if (valid) {
            decoded.Chars.push_back(code);
            i += length;
        }
        else {
            decoded.Chars.push_back(ReplacementCharacter);
            i += 1;
        }
    }
    // The last offset is the size, so a piece [b, e) of Chars maps to bytes Offsets[b]..Offsets[e]
    // even when e is the end.
    decoded.Offsets.push_back(size);
    return decoded;
}

// Character classes of the language.
bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
bool IsAdditive(char32_t c)
{
    return c == U'+' || c == U'-';
}
bool IsMultiplicative(char32_t c)
{
    return c == U'*' || c == U'/' || c == U'^';
}
bool IsOperator(char32_t c)
{
    return IsAdditive(c) || IsMultiplicative(c);
}
bool IsOpening(char32_t c)
{
    // The parser counts all three kinds by depth alone, without pairing kinds.
    return c == U'(' || c == U'[' || c == U'{';
}
bool IsClosing(char32_t c)
{
    return c == U')' || c == U']' || c == U'}';
}
// Either one starts the fraction of a number, so «1,5» and «1.5» read alike.
bool IsSeparator(char32_t c)
{
    return c == U',' || c == U'.';
}
// Latin E/e and Cyrillic Е/е (U+0415, U+0435; bytes 0xC5/0xE5 in Windows-1251).
bool IsExponentLetter(char32_t c)
{
    return c == U'E' || c == U'e' || c == U'\u0415' || c == U'\u0435';
}

std::string FormulaErrorMessage(TFormulaErrorKind kind)
{
    switch (kind) {
    case TFormulaErrorKind::NoOperands:
        return Msg("Немає операндів", "Нет операндов", "No operands");
    case TFormulaErrorKind::TooFewOpening:
        return Msg("Недостатньо відкривних дужок", "Недостаточно открывающих скобок", "Too few opening brackets");
    case TFormulaErrorKind::TooFewClosing:
        return Msg("Недостатньо закривних дужок", "Недостаточно закрывающих скобок", "Too few closing brackets");
    case TFormulaErrorKind::FractionMissing:
        return Msg("Дробова частина не вказана", "Дробная часть не указана", "The fractional part is missing");
    case TFormulaErrorKind::MissingOperator:
        return Msg("Не вистачає оператора", "Не хватает оператора", "An operator is missing");
    case TFormulaErrorKind::UnknownName:
        return Msg("Знайдено невизначений ідентифікатор (змінну)", "Найден неизвестный идентификатор (переменная)",
                   "Undefined identifier (variable) found");
    case TFormulaErrorKind::TooDeep:
        // Our bound on the nesting of pieces (parser_limits.h).
        static_assert(MaxFormulaDepth == 2000, "the message names the limit");
        return Msg("Формула занадто складна: вкладеність перевищує 2000 рівнів",
                   "Формула слишком сложна: вложенность превышает 2000 уровней",
                   "The formula is too complex: nesting exceeds 2000 levels");
    }
    return {};
}

int32_t ClampPosition(size_t position)
{
    // A position beyond the int32_t range is held as its maximum rather than wrapping.
    constexpr auto largest = static_cast<size_t>(std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(position < largest ? position : largest);
}


std::string NumberWithExponentSign(const std::string& text)
{
    // A text that does not start with a digit is not a number and stays as it is.
    if (text.empty() || !IsDigit(static_cast<unsigned char>(text[0])))
        return text;
    const TDecodedText decoded = DecodeUtf8(text);
    // Only the first exponent letter directly followed by a digit gets the sign; «2e-5» stays as
    // is. In «2е5» with Cyrillic е the letter takes bytes 1 and 2, Offsets[2] is 3, and the result
    // is «2е+5».
    for (size_t i = 0; i + 1 < decoded.Chars.size(); ++i)
        if (IsExponentLetter(decoded.Chars[i]) && IsDigit(decoded.Chars[i + 1]))
            return text.substr(0, decoded.Offsets[i + 1]) + "+" + text.substr(decoded.Offsets[i + 1]);
    return text;
}

#pragma once
// What both formula grammars share: the text as code points, the character classes and the error
// messages. Positions are 1-based character positions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Code points of a UTF-8 text with the byte offset of each (Offsets has one entry more: the end).
// A byte that does not start a well-formed sequence is one character U+FFFD.
struct TDecodedText {
    std::vector<char32_t> Chars;
    std::vector<size_t> Offsets;
};

TDecodedText DecodeUtf8(const std::string& text);

bool IsDigit(char32_t c);
bool IsAdditive(char32_t c);
// "*", "/" and "^".
bool IsMultiplicative(char32_t c);
bool IsOperator(char32_t c);
bool IsOpening(char32_t c);
bool IsClosing(char32_t c);
// "," and ".".
bool IsSeparator(char32_t c);
// Latin E/e and Cyrillic Е/е.
bool IsExponentLetter(char32_t c);

enum class TFormulaErrorKind { NoOperands, TooFewOpening, TooFewClosing, FractionMissing, MissingOperator, UnknownName, TooDeep };

// The message of an error in the language of the moment.
std::string FormulaErrorMessage(TFormulaErrorKind kind);

// A position as the error record holds it.
int32_t ClampPosition(size_t position);

// A number text as both grammars read it: an exponent letter followed directly by a digit gets a "+"
// («2e5» → «2e+5»); any other text is returned unchanged.
std::string NumberWithExponentSign(const std::string& text);

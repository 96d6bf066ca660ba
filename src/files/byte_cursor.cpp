/*
 * Reads the primitives of an evaluation file out of an in-memory buffer, advancing one position
 * through it. Every read goes through Take, which refuses to pass the end before anything is
 * indexed. Integers and doubles are assembled little-endian one byte at a time, so the result does
 * not depend on the host's byte order. Texts and counts are checked against Left before any bytes
 * are taken or any string is built. Every refusal goes through Fail, which raises EFileFormat
 * carrying the offset of the field at fault, not the position reached afterwards.
 */
#include "files/byte_cursor.h"

#include "files/evaluation_file.h"
#include "files/line_breaks.h"
#include "text/code_page.h"
#include "text/language.h"

#include <bit>
#include <cmath>

std::size_t ByteCursor::Take(uint64_t count)
{
    // Comparing with Left instead of computing Position + count means a huge count taken from the
    // file cannot overflow the sum and slip past the check.
    if (count > Left())
        Fail("Файл закінчився передчасно", "Файл закончился преждевременно", "The file ends too early", Position);
    const std::size_t start = Position;
    Position += static_cast<std::size_t>(count);
    return start;
}

int32_t ByteCursor::Int32()
{
    const std::size_t at = Take(4);
    uint32_t value = 0;
    // The loop runs from the last byte down, shifting left each time, so the byte at `at` ends up
    // lowest: bytes 01 00 00 00 give 1. The cast to unsigned char keeps a high byte from
    // sign-extending into the OR.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(Bytes[at + i]);
    // Values above 0x7FFFFFFF come out negative, so FF FF FF FF reads as -1. The callers check
    // counts and lengths for that.
    return static_cast<int32_t>(value);
}

double ByteCursor::Double()
{
    const std::size_t at = Take(8);
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(Bytes[at + i]);
    // Because bits was built little-endian, bit_cast yields the stored IEEE double on any host.
    const double value = std::bit_cast<double>(bits);
    // The offset reported is `at`, the first byte of the number, not the position after it.
    if (!std::isfinite(value))
        Fail("Число у файлі не скінченне (NaN або нескінченність)", "Число в файле не конечно (NaN или бесконечность)",
             "A number in the file is not finite (NaN or infinity)", at);
    return value;
}

uint8_t ByteCursor::Byte()
{
    return static_cast<uint8_t>(Bytes[Take(1)]);
}

std::string ByteCursor::Text()
{
    // The offset is kept before Int32 advances, so both failures below point at the length prefix
    // and not at the text.
    const uint64_t lengthOffset = Position;
    const int32_t length = Int32();
    if (length < 0)
        Fail("Від'ємна довжина тексту: " + std::to_string(length),
             "Отрицательная длина текста: " + std::to_string(length), "Negative text length: " + std::to_string(length),
             lengthOffset);
    // This is checked here, before Take, so the message can say how many bytes remain, and so no
    // substring of an impossible length is ever requested.
    if (static_cast<uint64_t>(length) > Left())
        Fail("Довжина тексту " + std::to_string(length) + " більша за решту файлу (" + std::to_string(Left()) +
                 " байт)",
             "Длина текста " + std::to_string(length) + " больше остатка файла (" + std::to_string(Left()) + " байт)",
             "Text length " + std::to_string(length) + " exceeds the rest of the file (" + std::to_string(Left()) +
                 " bytes)",
             lengthOffset);
    const std::size_t at = Take(static_cast<uint64_t>(length));
    // Line breaks are converted while the text is still Windows-1251 bytes, and only then is the
    // text decoded to UTF-8.
    return Cp1251ToUtf8(FromFileLineBreaks(std::string(Bytes.substr(at, static_cast<std::size_t>(length)))));
}

void ByteCursor::ExpectSize(int32_t width)
{
    // As in Text, the failure points at the size prefix itself.
    const uint64_t sizeOffset = Position;
    const int32_t size = Int32();
    if (size != width)
        Fail("Розмір поля " + std::to_string(size) + " замість " + std::to_string(width),
             "Размер поля " + std::to_string(size) + " вместо " + std::to_string(width),
             "Field size " + std::to_string(size) + " instead of " + std::to_string(width), sizeOffset);
}

uint8_t ByteCursor::SizedByte()
{
    ExpectSize(1);
    return Byte();
}

int32_t ByteCursor::SizedInt32()
{
    ExpectSize(4);
    return Int32();
}

double ByteCursor::SizedDouble()
{
    ExpectSize(8);
    return Double();
}

int32_t ByteCursor::CheckCount(int32_t count, uint64_t countOffset, uint64_t bytesEach) const
{
    if (count < 0)
        Fail("Від'ємна кількість: " + std::to_string(count), "Отрицательное количество: " + std::to_string(count),
             "Negative count: " + std::to_string(count), countOffset);
    // Dividing instead of multiplying avoids overflowing count × bytesEach. With 100 bytes left
    // and 8 bytes each, at most 12 items fit, so a count of 13 fails.
    if (bytesEach != 0 && static_cast<uint64_t>(count) > Left() / bytesEach)
        Fail("Кількість " + std::to_string(count) + " не вміщується в решту файлу (" + std::to_string(Left()) +
                 " байт)",
             "Количество " + std::to_string(count) + " не помещается в остаток файла (" + std::to_string(Left()) +
                 " байт)",
             "Count " + std::to_string(count) + " does not fit in the rest of the file (" + std::to_string(Left()) +
                 " bytes)",
             countOffset);
    return count;
}

void ByteCursor::Fail(const std::string& ukrainian, const std::string& russian, const std::string& english,
                      uint64_t offset) const
{
    // The offset appears both in the message, as " (byte N)", and in the exception's Offset
    // member.
    throw EFileFormat(
        Msg(ukrainian, russian, english) + Msg(" (байт ", " (байт ", " (byte ") + std::to_string(offset) + ")", offset);
}

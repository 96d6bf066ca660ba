/*
 * Writes the primitives of an evaluation file and mirrors ByteCursor field for field. Every value
 * ends in Bytes, which checks the stream after each write. Numbers are split little-endian by
 * shifting. Texts are converted before anything about them is written. The sized variants write
 * the width prefix that ByteCursor::ExpectSize demands on reading.
 */
#include "files/byte_sink.h"

#include "files/evaluation_file.h"
#include "files/line_breaks.h"
#include "text/code_page.h"
#include "text/language.h"

#include <bit>
#include <limits>
#include <ostream>

void ByteSink::Bytes(const char* data, std::size_t count)
{
    Out.write(data, static_cast<std::streamsize>(count));
    // Checking after each write reports the failure at the first write the stream rejects, rather
    // than leaving it for whoever closes the stream.
    if (!Out)
        throw EFileWrite(Msg("Не вдалося записати дані: пристрій не прийняв їх (можливо, диск заповнений)",
                             "Не удалось записать данные: устройство не приняло их (возможно, диск заполнен)",
                             "Cannot write the data: the device did not accept them (the disk may be full)"));
}

void ByteSink::Int32(int32_t value)
{
    // The value is shifted as unsigned so that right shifts of a negative number are defined and
    // drag in no sign bits: -1 is written as FF FF FF FF.
    const auto bits = static_cast<uint32_t>(value);
    char bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    Bytes(bytes, sizeof bytes);
}

void ByteSink::Double(double value)
{
    // The exact bit pattern is written, so ByteCursor::Double reads back the identical value.
    const auto bits = std::bit_cast<uint64_t>(value);
    char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    Bytes(bytes, sizeof bytes);
}

void ByteSink::Byte(uint8_t value)
{
    const char byte = static_cast<char>(value);
    Bytes(&byte, 1);
}

void ByteSink::Count(std::size_t count)
{
    // Counts are limited to int32 because the reader takes them as int32. A larger count would
    // read back negative and be refused.
    if (count > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw EFileWrite(Msg("Забагато елементів для запису у файл: " + std::to_string(count),
                             "Слишком много элементов для записи в файл: " + std::to_string(count),
                             "Too many elements to write to the file: " + std::to_string(count)));
    Int32(static_cast<int32_t>(count));
}

void ByteSink::Text(const std::string& text, const TextField& field)
{
    // The conversion comes first, so an unencodable character fails before the length prefix is
    // written. The count is taken in encoded bytes: "Привет" is 12 bytes in UTF-8 but 6 here, and
    // each line break becomes CR LF, two bytes.
    const auto bytes = Utf8ToCp1251(ToFileLineBreaks(text));
    if (!bytes)
        throw EFileWrite(Msg(std::string("Поле «") + field.Ukrainian + "» величини «" + field.Owner +
                                 "» містить символ, якого немає в кодуванні Windows-1251; файл не записано",
                             std::string("Поле «") + field.Russian + "» величины «" + field.Owner +
                                 "» содержит символ, которого нет в кодировке Windows-1251; файл не записан",
                             std::string("Field «") + field.English + "» of quantity «" + field.Owner +
                                 "» holds a character that Windows-1251 cannot encode; the file was not written"));
    Count(bytes->size());
    Bytes(bytes->data(), bytes->size());
}

void ByteSink::SizedByte(uint8_t value)
{
    // The prefixes 1, 4 and 8 are the widths ExpectSize compares against when reading.
    Int32(1);
    Byte(value);
}

void ByteSink::SizedInt32(int32_t value)
{
    Int32(4);
    Int32(value);
}

void ByteSink::SizedDouble(double value)
{
    Int32(8);
    Double(value);
}

/*
 * Turns typed count text into integers: IntegerOf trims the text and accepts only a base-10 int,
 * so " 12 " gives 12, while "", "1.5" or a value beyond int range give nothing. ReadCount builds
 * on it and throws instead.
 */
#include "ui/main/count_text.h"

#include "text/convert_error.h"
#include "ui/common/field_message.h"
#include "qt/text_convert.h"

std::optional<int> IntegerOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

int ReadCount(const QString& fieldName, const QString& text)
{
    const std::optional<int> value = IntegerOf(text);
    if (!value) {
        // Worded as a number's refusal, an empty text shown as " ".
        const QString shown = text.isEmpty() ? QStringLiteral("\" \"") : text;
        throw EConvertError(
            ToStd(FieldMessage(fieldName, shown + Tr3(" - не ціле число! Помилка.", " - не целое число! Ошибка.",
                                                      " - not a whole number! Error."))));
    }
    return *value;
}

/*
 * Prefixes messages with the field's name in the language in use, and rethrows number-parsing
 * errors with that prefix so that every refusal names its field.
 */
#include "ui/common/field_message.h"

#include "text/convert_error.h"
#include "text/number_format.h"
#include "qt/text_convert.h"

QString FieldMessage(const QString& fieldName, const QString& message)
{
    return Tr3("Поле \"%1\": ", "Поле \"%1\": ", "Field \"%1\": ").arg(fieldName) + message;
}

double ParseFieldNumber(const QString& fieldName, const QString& text)
{
    try {
        return ParseNumber(ToStd(text));
    }
    catch (const EConvertError& error) {
        throw EConvertError(ToStd(FieldMessage(fieldName, ToQt(error.what()))));
    }
}

/*
 * Wraps the core's three-language Msg and converts its UTF-8 result to QString.
 */
#include "qt/text_convert.h"

#include "text/language.h"

QString Tr3(const char* ukrainian, const char* russian, const char* english)
{
    return QString::fromStdString(Msg(ukrainian, russian, english));
}

/*
 * Reads the system decimal point, falling back to '.' when it is not one Latin-1 character
 * (toLatin1 then gives 0).
 */
#include "ui/common/decimal_separator.h"

#include <QLocale>

char FormulaDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    const char separator = point.size() == 1 ? point.at(0).toLatin1() : '.';
    return separator == 0 ? '.' : separator;
}

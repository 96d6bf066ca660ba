#pragma once
// A refused entry names its field, so that the user knows which one to correct:
// «Поле "Стандартне відхилення": " " - не число! Помилка.».
#include <QString>

// The message prefixed with the field's name (its label as shown, or a grid cell's description).
QString FieldMessage(const QString& fieldName, const QString& message);
// ParseNumber of a field's text; its conversion error names the field.
double ParseFieldNumber(const QString& fieldName, const QString& text);

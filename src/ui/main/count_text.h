#pragma once
// Counts typed into the input editor (observations, degrees of freedom, calibration sizes) are
// decimal integers.
#include <QString>

#include <optional>

// The integer a text holds (surrounding spaces allowed); nothing for any other text.
std::optional<int> IntegerOf(const QString& text);
// The same, or EConvertError naming the field: «Поле "…": два - не ціле число! Помилка.».
int ReadCount(const QString& fieldName, const QString& text);

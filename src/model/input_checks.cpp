#include "model/input_checks.h"

#include "model/records.h"
#include "text/convert_error.h"
#include "text/language.h"

void CheckTypeBValues(uint8_t code, const std::array<double, 3>& values, bool centreForm)
{
    // The half-width field: the last of the normal distribution's three, the second of the two bounds.
    const bool hasHalfWidth = code == DistNormal || code == DistUniform || code == DistTriangular;
    const double halfWidth = code == DistNormal ? values[2] : values[1];
    if (centreForm && hasHalfWidth && !(halfWidth > 0))
        throw EConvertError(Msg("Півширина інтервалу має бути більшою за нуль!",
                                "Полуширина интервала не может быть меньше или равна нулю!",
                                "The half-width of the interval cannot be zero or less!"));
    // The trapezoid's two half-widths and the U-shaped amplitude are magnitudes in either interval form.
    if (code == DistTrapezoidal && (values[1] < 0 || values[2] < 0))
        throw EConvertError(Msg("Півширина інтервалу не може бути від'ємною!",
                                "Полуширина интервала не может быть отрицательной!",
                                "The half-width of the interval cannot be negative!"));
    if (code == DistUShaped && values[0] < 0)
        throw EConvertError(Msg("Амплітуда не може бути від'ємною!", "Амплитуда не может быть отрицательной!",
                                "The amplitude cannot be negative!"));
}

/*
 * Defines the three math exceptions, each carrying its message in three languages through Msg, and
 * the checks that the evaluator applies to its results. CheckedResult maps NaN to EInvalidOp and
 * infinity to EOverflow. CheckedDivide raises before a division by zero, and CheckedSqrt raises
 * before the root of a negative number or NaN.
 */
#include "formula/float_errors.h"

#include "text/language.h"

#include <cmath>

EZeroDivide::EZeroDivide() : EMathError(Msg("Ділення на нуль.", "Деление на ноль.", "Division by zero.")) {}

EInvalidOp::EInvalidOp()
    : EMathError(Msg(
          "Недопустима операція з плаваючою комою (наприклад, корінь або логарифм від'ємного числа, 0/0).",
          "Недопустимая операция с плавающей точкой (например, корень или логарифм отрицательного числа, 0/0).",
          "Invalid floating-point operation (for instance the square root or logarithm of a negative number, 0/0)."))
{
}

EOverflow::EOverflow()
    : EMathError(Msg("Переповнення: результат обчислення завеликий.",
                     "Переполнение: результат вычисления слишком велик.",
                     "Overflow: the result of the calculation is too large."))
{
}

double CheckedResult(double x)
{
    if (std::isnan(x))
        throw EInvalidOp();
    if (std::isinf(x))
        throw EOverflow();
    return x;
}

double CheckedDivide(double a, double b)
{
    if (b == 0.0) {
        // 0/0 and NaN/0 are invalid operations; any other number over zero is a division by zero.
        if (a == 0.0 || std::isnan(a))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    // A finite quotient is returned; an overflowing one, such as 1e300/1e-300, raises EOverflow.
    return CheckedResult(a / b);
}

double CheckedSqrt(double x)
{
    if (x < 0.0 || std::isnan(x))
        throw EInvalidOp();
    return std::sqrt(x);
}

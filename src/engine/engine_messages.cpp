/*
 * Builds the failure texts of the uncertainty engine, each by handing Msg the Ukrainian, Russian
 * and English wordings in that order. EvaluationFailure is the outer wrapper that names the
 * evaluation, and the other functions supply the reason it wraps. They are independent of each
 * other and keep no state. Numbers are written with FormatNumber under RegionalSeparators, so
 * their decimal mark matches the rest of the display; only the integer code of UnknownMethodText
 * goes through std::to_string.
 */
#include "engine/engine_messages.h"

#include "engine/coverage.h"
#include "text/language.h"
#include "text/number_format.h"

#include <cmath>

std::string EvaluationFailure(const TOrmetaCalc& calc, const std::string& reason)
{
    // The output name goes between guillemets and the reason follows a colon, so any reason below
    // reads as one sentence after it, e.g. Evaluation «P»: the combined variance is too large to
    // calculate.
    return Msg("Оцінювання «", "Оценивание «", "Evaluation «") + calc.OutputName + "»: " + reason;
}

std::string LevelOutOfRangeText()
{
    return Msg("рівень довіри має бути більшим за 0 і меншим за 1.", "уровень доверия должен быть больше 0 и меньше 1.",
               "the level of confidence must be greater than 0 and less than 1.");
}

std::string StudentLevelTooHighText()
{
    // The limit is read from MaxStudentLevel at call time and formatted once, so all three
    // languages quote the same digits.
    const std::string limit = FormatNumber(MaxStudentLevel, TNumberFormat{0, 15, 1}, RegionalSeparators());
    return Msg("для розподілу Стьюдента рівень довіри не може перевищувати " + limit + ".",
               "для распределения Стьюдента уровень доверия не может превышать " + limit + ".",
               "for the Student's t distribution the level of confidence cannot exceed " + limit + ".");
}

std::string LevelNotReachedText()
{
    return Msg("інтегрування густини розподілу не досягло рівня довіри.",
               "интегрирование плотности распределения не достигло уровня доверия.",
               "the integration of the probability density did not reach the level of confidence.");
}

std::string NonPositiveDofText()
{
    return Msg("число ступенів вільності має бути додатним.", "число степеней свободы должно быть положительным.",
               "the number of degrees of freedom must be positive.");
}

std::string UnknownMethodText(int code)
{
    // The code goes into all three texts as passed, negative or not.
    return Msg("невідомий спосіб визначення коефіцієнта охоплення (код " + std::to_string(code) + ").",
               "неизвестный способ определения коэффициента охвата (код " + std::to_string(code) + ").",
               "unknown way of obtaining the coverage factor (code " + std::to_string(code) + ").");
}

std::string MissingOutputNameText()
{
    return Msg("Помилка. У вихідної змінної в формулі моделі повинна бути назва.",
               "Помилка. У вихідної змінної в формулі моделі повинна бути назва.",
               "Error. The output quantity of the model formula must have a name.");
}

std::string ContributionOverflowText(const std::string& inputName)
{
    return Msg("внесок вхідної величини «" + inputName +
                   "» (коефіцієнт чутливості × стандартна невизначеність) завеликий для обчислення.",
               "вклад входной величины «" + inputName +
                   "» (коэффициент чувствительности × стандартная неопределенность) слишком велик для вычисления.", "the contribution of the input quantity «" + inputName + "» (sensitivity coefficient × standard uncertainty) is too large to calculate.");
}

std::string VarianceOverflowText()
{
    return Msg("сумарна дисперсія завелика для обчислення.", "суммарная дисперсия слишком велика для вычисления.", "the combined variance is too large to calculate.");
}

std::string UnresolvedUncertaintyText(const std::string& inputName, double x, double u)
{
    // full is used for u, x and the rounded value, so all three numbers in the text share one
    // format and separator.
    const auto full = [](double v) { return FormatNumber(v, TNumberFormat{0, 17, 1}, RegionalSeparators()); };
    // A round value near x: x to two significant digits.
    const double scale = x != 0 ? std::pow(10.0, std::floor(std::log10(std::abs(x))) - 1) : 1;
    // scale is 10 to one less than the decimal exponent of |x|, so dividing, rounding and
    // multiplying back keeps two significant digits. For x = 1234.5678: floor(3.09) − 1 = 2, scale
    // 100, round(12.345678) = 12, value 1200. For x = −0.0456: floor(−1.34) − 1 = −3, scale 0.001,
    // round(−45.6) = −46, value −0.046. x = 0 takes scale 1 and gives 0.
    const std::string offset = inputName + " − " + full(std::round(x / scale) * scale);
    // The same offset text goes into every language; only the sentence around it is translated.
    return Msg("стандартна невизначеність «" + inputName + "» (" + full(u) + ") менша за кілька одиниць останнього "
                   "розряду її значення " + full(x) + " у машинній арифметиці, тож коефіцієнт чутливості не можна "
                   "обчислити. Введіть цю величину як відхилення від круглого значення (наприклад, " + offset +
                   ") з тією самою невизначеністю.",
               "стандартная неопределенность «" + inputName + "» (" + full(u) + ") меньше нескольких единиц "
                   "последнего разряда её значения " + full(x) + " в машинной арифметике, поэтому коэффициент "
                   "чувствительности вычислить нельзя. Введите эту величину как отклонение от круглого значения "
                   "(например, " + offset + ") с той же неопределенностью.",
               "the standard uncertainty of «" + inputName + "» (" + full(u) + ") is below a few units in the last "
                   "place of its value " + full(x) + " in the computer's arithmetic, so no sensitivity coefficient "
                   "can be computed. Enter the quantity as an offset from a round value (for example " + offset +
                   ") with the same uncertainty.");
}

std::string InconsistentCorrelationText()
{
    // Takes no arguments, so the text names no coefficient and only points to the correlation tab.
    return Msg("коефіцієнти кореляції несумісні: разом вони неможливі (матриця кореляції не є додатно "
               "напіввизначеною). Змініть коефіцієнти на вкладці кореляції.",
               "коэффициенты корреляции несовместимы: вместе они невозможны (матрица корреляции не является "
               "положительно полуопределённой). Измените коэффициенты на вкладке корреляции.",
               "the correlation coefficients are inconsistent: together they are impossible (the correlation "
               "matrix is not positive semi-definite). Change the coefficients on the correlation tab.");
}

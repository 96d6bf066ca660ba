#include "engine/engine_messages.h"

#include "engine/coverage.h"
#include "text/language.h"
#include "text/number_format.h"

std::string EvaluationFailure(const TOrmetaCalc& calc, const std::string& reason)
{
    return Msg("Оцінювання «", "Оценивание «", "Evaluation «") + calc.OutputName + "»: " + reason;
}

std::string LevelOutOfRangeText()
{
    return Msg("рівень довіри має бути більшим за 0 і меншим за 1.", "уровень доверия должен быть больше 0 и меньше 1.",
               "the level of confidence must be greater than 0 and less than 1.");
}

std::string StudentLevelTooHighText()
{
    const std::string limit = FormatNumber(MaxStudentLevel, TNumberFormat{0, 15, 1}, RegionalSeparators());
    return Msg("для розподілу Стюдента рівень довіри не може перевищувати " + limit + ".",
               "для распределения Стюдента уровень доверия не может превышать " + limit + ".",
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
    return Msg("кількість ступенів свободи має бути додатною.", "число степеней свободы должно быть положительным.",
               "the number of degrees of freedom must be positive.");
}

std::string UnknownMethodText(int code)
{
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

std::string InconsistentCorrelationText()
{
    return Msg("коефіцієнти кореляції несумісні: разом вони неможливі (матриця кореляції не є додатно "
               "напіввизначеною). Змініть коефіцієнти на вкладці кореляції.",
               "коэффициенты корреляции несовместимы: вместе они невозможны (матрица корреляции не является "
               "положительно полуопределённой). Измените коэффициенты на вкладке корреляции.",
               "the correlation coefficients are inconsistent: together they are impossible (the correlation "
               "matrix is not positive semi-definite). Change the coefficients on the correlation tab.");
}

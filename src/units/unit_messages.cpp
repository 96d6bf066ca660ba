/*
 * Builds the warnings of the unit check, each as one TWarning with the code "units" and the same
 * sentence in Ukrainian, Russian and English. Callers hand in text they have already formatted:
 * the evaluation's name, terms written by NamedTerm or joined by the caller, function names,
 * exponents and factors. Nothing here computes or checks those values. Every builder goes through
 * the local helper Units, which sets the code and opens each language's text with the evaluation's
 * name, so the builders differ only in their sentences.
 */
#include "units/unit_messages.h"

namespace {
// Fills the warning in brace order: the code, the evaluation's name as given, then the Ukrainian,
// Russian and English texts. Each text opens with the word for evaluation and the name in «», so
// for an evaluation "y" the English text begins "Evaluation «y»: ".
TWarning Units(const std::string& evaluation, const std::string& ukrainian, const std::string& russian,
               const std::string& english)
{
    return {"units", evaluation, "Оцінювання «" + evaluation + "»: " + ukrainian,
            "Оценивание «" + evaluation + "»: " + russian, "Evaluation «" + evaluation + "»: " + english};
}
} // namespace

// Both pieces are inserted as given, with nothing escaped; an empty unit still yields "[]".
std::string NamedTerm(const std::string& expression, const std::string& unit)
{
    return "`" + expression + "` [" + unit + "]";
}

TWarning UnknownUnitWarning(const std::string& evaluation, const std::string& unit)
{
    // The English sentence is what the calc command's JSON "unit_check_reason" holds when the
    // check is off; the tests look there for "«од.» is not known".
    return Units(evaluation, "одиниця «" + unit + "» невідома, тож одиниці цього оцінювання не перевіряються.",
                 "единица «" + unit + "» неизвестна, поэтому единицы этого оценивания не проверяются.",
                 "the unit «" + unit + "» is not known, so the units of this evaluation are not checked.");
}

TWarning UnlikeTermsWarning(const std::string& evaluation, const std::string& terms)
{
    // terms is inserted whole, so the caller decides how the terms of the sum are joined, as in
    // "`l_s` [мм] + `α` [°C⁻¹]".
    return Units(evaluation, terms + " — доданки різної розмірності.", terms + " — слагаемые разной размерности.",
                 terms + " — the terms have different dimensions.");
}

TWarning TermFactorWarning(const std::string& evaluation, const std::string& terms, const std::string& factor)
{
    return Units(evaluation, terms + " — одиниці доданків відрізняються множником " + factor + ".",
                 terms + " — единицы слагаемых отличаются множителем " + factor + ".",
                 terms + " — the units of the terms differ by the factor " + factor + ".");
}

TWarning FunctionArgumentWarning(const std::string& evaluation, const std::string& function, const std::string& term)
{
    // The English text puts the term between commas after the function, while the other two put it
    // right after the function's name.
    return Units(evaluation, "аргумент функції " + function + " " + term + " має розмірність.",
                 "аргумент функции " + function + " " + term + " имеет размерность.",
                 "the argument of " + function + ", " + term + ", is not dimensionless.");
}

TWarning AngleWarning(const std::string& evaluation, const std::string& function, const std::string& term,
                      const std::string& factor)
{
    // factor is the caller's formatted count of radians in one unit of the term, so an angle in
    // degrees gives a formatted π/180.
    return Units(
        evaluation,
        "функція " + function + " бере кут у радіанах, а " + term + " — ні: одна його одиниця — " + factor + " рад.",
        "функция " + function + " берёт угол в радианах, а " + term + " — нет: одна его единица — " + factor + " рад.",
        function + " takes an angle in radians, and " + term + " is not: one of its units is " + factor + " rad.");
}

TWarning PowerWarning(const std::string& evaluation, const std::string& term, const std::string& exponent)
{
    // The exponent is shown in backticks as an expression of the formula, while the term keeps the
    // form NamedTerm gives it.
    return Units(evaluation,
                 term + " у степені `" + exponent +
                     "`, що не є цілим числом, записаним у формулі: результат не має одиниці.",
                 term + " в степени `" + exponent +
                     "`, которая не является целым числом, записанным в формуле: у результата нет единицы.",
                 term + " to the power `" + exponent +
                     "`, which is not a whole number written in the formula: the result has no unit.");
}

TWarning ExponentWarning(const std::string& evaluation, const std::string& exponent)
{
    return Units(evaluation, "показник степеня " + exponent + " має розмірність.",
                 "показатель степени " + exponent + " имеет размерность.",
                 "the exponent " + exponent + " is not dimensionless.");
}

TWarning CelsiusWarning(const std::string& evaluation, const std::string& terms)
{
    return Units(evaluation,
                 terms + " — температура в °C у добутку, частці чи степені залежить від нуля шкали; візьміть "
                         "кельвіни або різницю температур.",
                 terms + " — температура в °C в произведении, частном или степени зависит от нуля шкалы; "
                         "используйте кельвины или разность температур.",
                 terms + " — a temperature in °C in a product, a quotient or a power depends on the zero of the "
                         "scale; use kelvins or a difference of temperatures.");
}

TWarning OutputDimensionWarning(const std::string& evaluation, const std::string& model, const std::string& output)
{
    return Units(evaluation, "модель дає " + model + ", а вихідна величина оголошена в " + output + ".",
                 "модель даёт " + model + ", а выходная величина объявлена в " + output + ".",
                 "the model gives " + model + "; the output is declared in " + output + ".");
}

TWarning OutputFactorWarning(const std::string& evaluation, const std::string& model, const std::string& output,
                             const std::string& factor)
{
    return Units(evaluation,
                 "модель дає " + model + ", а вихідна величина оголошена в " + output + ": множник " + factor + ".",
                 "модель даёт " + model + ", а выходная величина объявлена в " + output + ": множитель " + factor + ".",
                 "the model gives " + model + "; the output is declared in " + output + ": factor " + factor + ".");
}

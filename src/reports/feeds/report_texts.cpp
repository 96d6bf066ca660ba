/*
 * Supplies the fixed texts of the report templates in the language of the moment: the values of
 * the template variables, and for Russian and English a list of field name and text pairs. Fields
 * that share one text are written as a group of field names with that text, and Flatten turns each
 * group into one pair per field. Each language's list is built once, on its first call, in a
 * function-local static; later calls return the same vector. ReportTextsOfLanguage picks the list
 * by CurrentLanguage.
 */
#include "reports/feeds/report_texts.h"

#include "ormeta_version.h"
#include "text/language.h"

namespace {
using TFieldGroups = std::vector<std::pair<std::vector<const char*>, const char*>>;

// Copies a header field array into a vector, so that arrays of any size can stand as a group's
// field list beside plain brace lists.
template <size_t N>
std::vector<const char*> Fields(const std::array<const char*, N>& names)
{
    return {names.begin(), names.end()};
}

// Gives one pair per field, in group order and then in field order within the group; for example
// {{"Memo30", "Memo150"}, "№ наблюдения"} gives two pairs with the same text. A field named twice
// yields two pairs.
std::vector<std::pair<std::string, std::string>> Flatten(const TFieldGroups& groups)
{
    std::vector<std::pair<std::string, std::string>> flat;
    for (const auto& [fields, text] : groups)
        for (const char* field : fields)
            flat.emplace_back(field, text);
    return flat;
}
} // namespace

// Msg takes the Ukrainian, Russian and English texts in that order. It is called anew on each
// lookup, so the value follows the language at the time of the call, not the time of the first
// call.
std::optional<std::string> ReportVariableValue(const std::string& name)
{
    if (name == "Title")
        return Msg("Звіт з оцінки невизначеності вимірювання", "Отчет по оценке неопределенности измерения",
                   "Measurement uncertainty evaluation report");
    if (name == "Sign")
        return Msg("Підпис виконавця:", "Подпись исполнителя:", "Signature of the evaluator:");
    if (name == "Page_R")
        return Msg("Сторінка", "Страница", "Page");
    if (name == "Page_F")
        return Msg("із", "из", "of");
    // The program name and version constant come before the translated text, so they read the same
    // in every language.
    if (name == "Aut")
        return std::string("Ormeta ") + kOrmetaVersion +
               Msg(" — оцінювання невизначеності вимірювань. © Розробники Ormeta, усі права захищено.",
                   " — оценивание неопределенности измерений. © Разработчики Ormeta, все права защищены.",
                   " — evaluation of measurement uncertainty. © The Ormeta developers, all rights reserved.");
    // Any other name, including one that differs only in case, has no value.
    return std::nullopt;
}

const std::vector<std::pair<std::string, std::string>>& RussianReportTexts()
{
    // The static is initialised once, on first use, as C++ guarantees even across threads. The
    // bracketed names in the page line are kept inside the text as written. The underscores after
    // Memo12's text are the line to sign on.
    static const std::vector<std::pair<std::string, std::string>> texts = Flatten({
        {Fields(kHeaderTitleFields), "Отчет об оценке неопределенности"},
        {{"Memo4", "Memo28"}, "Отчет об оценке неопределенности измерения"},
        {Fields(kPlaceLineFields), "Измерительная лаборатория"},
        {Fields(kPageLineFields), "Страница: [Page#] из [TotalPages#]"},
        {Fields(kSignatureFields), "Подпись оператора:"},
        {{"Memo12"}, "Отчет составил______________________________"},
        {{"Memo5"}, "Описание оценивания, описание метода:"},
        {{"Memo6"}, "Математическая модель измерения:"},
        {{"Memo8"}, "Описание математической модели измерения:"},
        {{"Memo381", "Memo192", "Memo194", "Memo124"}, "Описание источника (составляющей) неопределенности:"},
        {{"Memo40", "Memo211", "Memo98", "Memo126"}, "Переменная:"},
        {{"Memo41", "Memo22", "Memo99", "Memo127"}, "Тип оценивания:"},
        {{"Memo42", "Memo231", "Memo100", "Memo128"}, "Распределение вероятностей:"},
        {{"Memo681"}, "Приписанное значение"},
        {{"Memo73"}, "Коэффициент чувствительности"},
        {{"Memo43", "Memo24", "Memo101", "Memo129"}, "Приписанное значение:"},
        {{"Memo44", "Memo251", "Memo102", "Memo130"}, "Стандартная неопределенность:"},
        {{"Memo45", "Memo26", "Memo103", "Memo131"}, "Коэффициент чувствительности:"},
        {{"Memo46", "Memo271", "Memo104", "Memo132"}, "Вклад в неопределенность:"},
        {{"Memo47", "Memo301", "Memo105", "Memo134"}, "Вклад в процентах:"},
        {{"Memo87"}, "Результаты калибровки"},
        {{"Memo30", "Memo150"}, "№ наблюдения"},
        {{"Memo31", "Memo151"}, "Результат"},
        {{"Memo59"}, "Матрица корреляции источников неопределенности"},
        {{"Memo661"}, "Бюджет неопределенности"},
        {{"Memo671"}, "Величина"},
        {{"Memo69"}, "Станд. неопределенность"},
        {{"Memo70"}, "Распределение вероятностей"},
        {{"Memo71"}, "Степени свободы"},
        {{"Memo75"}, "Вклад в неопр."},
        {{"Memo77"}, "Процентный вклад, %"},
        {{"Memo50"}, "Относительная стандартная суммарная неопределенность: "},
        {{"Memo672"}, "Расширенная неопределенность: "},
        {{"Memo79"}, "U = k·u(y) = "},
        {{"Memo81"}, "Относительная расширенная неопределенность: "},
        {{"Memo83"}, "Результат: "},
        {{"Memo85"}, "Оцененное приписанное значение: "},
        {{"Memo521"},
         "Диаграмма Парето вкладов источников (составляющих) неопределенности в суммарную "
         "неопределенность"},
    });
    return texts;
}

const std::vector<std::pair<std::string, std::string>>& EnglishReportTexts()
{
    // The groups are listed in a different order from the Russian list, but each field name
    // appears in only one group here.
    static const std::vector<std::pair<std::string, std::string>> texts = Flatten({
        {{"Memo4"}, "Measurement uncertainty evaluation report"},
        {{"Memo12"}, "Report prepared by______________________________"},
        {Fields(kHeaderTitleFields), "Uncertainty evaluation report"},
        {{"Memo28"}, "Uncertainty evaluation report"},
        {Fields(kPlaceLineFields), "Measurement laboratory"},
        {Fields(kPageLineFields), "Page [Page#] of [TotalPages#]"},
        {Fields(kSignatureFields), "Signature:"},
        {{"Memo5"}, "Description of the evaluation and the method:"},
        {{"Memo6"}, "Measurement model:"},
        {{"Memo8"}, "Description of the measurement model:"},
        {{"Memo381", "Memo192", "Memo194", "Memo124"}, "Description of the uncertainty source (component):"},
        {{"Memo40", "Memo211", "Memo98", "Memo126"}, "Input quantity:"},
        {{"Memo41", "Memo22", "Memo99", "Memo127"}, "Type of evaluation:"},
        {{"Memo42", "Memo231", "Memo100", "Memo128"}, "Probability distribution:"},
        {{"Memo43", "Memo24", "Memo101", "Memo129"}, "Estimate:"},
        {{"Memo44", "Memo251", "Memo102", "Memo130"}, "Standard uncertainty:"},
        {{"Memo45", "Memo26", "Memo103", "Memo131"}, "Sensitivity coefficient:"},
        {{"Memo46", "Memo271", "Memo104", "Memo132"}, "Uncertainty contribution:"},
        {{"Memo47", "Memo301", "Memo105", "Memo134"}, "Contribution in per cent:"},
        {{"Memo87"}, "Calibration results"},
        {{"Memo30", "Memo150"}, "Observation no."},
        {{"Memo31", "Memo151"}, "Result"},
        {{"Memo59"}, "Correlation matrix of the uncertainty sources"},
        {{"Memo661"}, "Uncertainty budget"},
        {{"Memo671"}, "Quantity"},
        {{"Memo681"}, "Estimate"},
        {{"Memo69"}, "Standard uncertainty"},
        {{"Memo70"}, "Probability distribution"},
        {{"Memo71"}, "Degrees of freedom"},
        {{"Memo73"}, "Sensitivity coefficient"},
        {{"Memo75"}, "Uncertainty contribution"},
        {{"Memo77"}, "Contribution, %"},
        {{"Memo50"}, "Relative combined standard uncertainty: "},
        {{"Memo672"}, "Expanded uncertainty: "},
        {{"Memo81"}, "Relative expanded uncertainty: "},
        {{"Memo83"}, "Result: "},
        {{"Memo85"}, "Estimate of the measurand: "},
        {{"Memo521"},
         "Pareto chart of the contributions of the uncertainty sources (components) to the combined "
         "uncertainty"},
    });
    return texts;
}

// A static empty list is returned by reference for Ukrainian, so the caller's reference stays
// valid. A language value outside the listed cases also gets the empty list.
const std::vector<std::pair<std::string, std::string>>& ReportTextsOfLanguage()
{
    static const std::vector<std::pair<std::string, std::string>> none;
    switch (CurrentLanguage()) {
    case TLanguage::Russian:
        return RussianReportTexts();
    case TLanguage::English:
        return EnglishReportTexts();
    case TLanguage::Ukrainian:
        break;
    }
    return none;
}

#include "reports/feeds/report_texts.h"

#include "ormeta_version.h"
#include "text/language.h"

std::optional<std::string> ReportVariableValue(const std::string& name)
{
    if (name == "Title")
        return Msg("Звіт з оцінки невизначеності вимірювання", "Отчет по оценке неопределенности измерения");
    if (name == "Sign")
        return Msg("Підпис виконавця:", "Подпись исполнителя:");
    if (name == "Page_R")
        return Msg("Сторінка", "Страница");
    if (name == "Page_F")
        return Msg("із", "из");
    if (name == "Aut")
        return std::string("Ormeta ") + kOrmetaVersion +
               Msg(" — оцінювання невизначеності вимірювань. © Розробники Ormeta, усі права захищено.",
                   " — оценивание неопределенности измерений. © Разработчики Ormeta, все права защищены.");
    return std::nullopt;
}

const std::vector<std::pair<std::string, std::string>>& RussianReportTexts()
{
    static const std::vector<std::pair<std::string, std::string>> texts = [] {
        const std::vector<std::pair<std::vector<const char*>, const char*>> groups = {
            {{"Memo4", "Memo28"}, "Отчет об оценке неопределенности измерения"},
            {{"Memo12"}, "Отчет составил______________________________"},
            {{"Memo5"}, "Описание оценивания, описание метода:"},
            {{"Memo6"}, "Математическая модель измерения:"},
            {{"Memo8"}, "Описание математической модели измерения:"},
            {{"Memo381", "Memo192", "Memo194", "Memo124"}, "Описание источника (составляющей) неопределенности:"},
            {{"Memo40", "Memo211", "Memo98", "Memo126"}, "Переменная"},
            {{"Memo41", "Memo22", "Memo99", "Memo127"}, "Тип оценивания"},
            {{"Memo42", "Memo231", "Memo100", "Memo128"}, "Распределение вероятности"},
            {{"Memo43", "Memo24", "Memo101", "Memo129", "Memo681"}, "Приписанное значение"},
            {{"Memo44", "Memo251", "Memo102", "Memo130"}, "Стандартная неопределенность"},
            {{"Memo45", "Memo26", "Memo103", "Memo131", "Memo73"}, "Коэффициент чувствительности"},
            {{"Memo46", "Memo271", "Memo104", "Memo132"}, "Вклад в неопределенность"},
            {{"Memo47", "Memo301", "Memo105", "Memo134"}, "Вклад в процентах "},
            {{"Memo87"}, "Результаты калибровки"},
            {{"Memo30", "Memo150"}, "№ наблюдения"},
            {{"Memo31", "Memo151"}, "Результат"},
            {{"Memo59"}, "Матрица корреляции источников неопределенности"},
            {{"Memo661"}, "Бюджет неопределенности"},
            {{"Memo671"}, "Величина"},
            {{"Memo69"}, "Станд. неопределенность"},
            {{"Memo70"}, "Распределение вероятностей"},
            {{"Memo71"}, "Степень свободы"},
            {{"Memo75"}, "Вклад в неопр."},
            {{"Memo77"}, "Процентный вклад, %"},
            {{"Memo50"}, "Относительная стандартная суммарная неопределенность: "},
            {{"Memo672"}, "Расширенная неопределенность: "},
            {{"Memo79"}, "U = k * u(y) = "},
            {{"Memo81"}, "Относительная расширенная неопределенность: "},
            {{"Memo83"}, "Результат: "},
            {{"Memo85"}, "Оцененное приписанное значение: "},
            {{"Memo521"}, "Диаграмма Парето вкладов источников(составляющих) неопределенности в суммарную "
                          "неопределенность"},
        };
        std::vector<std::pair<std::string, std::string>> flat;
        for (const auto& [fields, text] : groups)
            for (const char* field : fields)
                flat.emplace_back(field, text);
        return flat;
    }();
    return texts;
}

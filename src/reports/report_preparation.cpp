/*
 * Loads a report template from a folder, fills it through a callback and prepares its pages,
 * showing a message when the template fails. PrepareFromTemplate fixes the fill order: translation
 * first, then binding to the evaluation, then adjustments of the individual template. The main
 * report is prepared without appending, in place of earlier pages; each nested report is appended
 * after them, shows the nested heading band only for index 0, and names its evaluation in its
 * title.
 */
#include "reports/report_preparation.h"

#include "text/language.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

bool PrepareReportTemplate(TReport& report, const QString& folder, const char* file, bool append,
                           const std::function<void(TReport&)>& fill)
{
    const QString name = QLatin1StringView(file);
    // A template that cannot be loaded returns false before fill runs.
    if (!report.LoadFromFile(folder + u'/' + name))
        return false;
    try {
        // Any std::exception from fill, such as a missing object, is shown as damage to this file,
        // and Prepare is not reached.
        fill(report);
    }
    catch (const std::exception& error) {
        ShowMessage(report.MessageWindow(),
                    Tr3("Шаблон звіту «%1» пошкоджений: %2", "Шаблон отчета «%1» поврежден: %2",
                        "The report template «%1» is damaged: %2")
                        .arg(name, QString::fromUtf8(error.what())));
        return false;
    }
    report.Prepare(append); // an error of preparation is shown by the engine; the pages so far stay
    return true;
}

namespace {

bool PrepareFromTemplate(TReport& report, const QString& folder, const char* file, const TReportSources& sources,
                         bool append, const std::function<void(TReport&)>& adjust)
{
    return PrepareReportTemplate(report, folder, file, append, [&](TReport& r) {
        // Translated first: the texts bound over the template's (the laboratory in the page headers) win.
        TranslateReportTexts(r);
        BindEvaluationReport(r, sources);
        // adjust runs last, so its page choices and texts override anything binding set.
        adjust(r);
    });
}

} // namespace

bool PrepareEvaluationReport(TReport& report, const QString& folder, const TReportSources& sources,
                             const TReportParts& parts)
{
    return PrepareFromTemplate(report, folder, kMainTemplate, sources, false, [&](TReport& r) {
        SetReportPages(r, *sources.Calc, parts.Sources, parts.Pareto);
    });
}

bool AppendNestedReport(TReport& report, const QString& folder, const TReportSources& sources, size_t index,
                        bool printSources)
{
    const TOrmetaCalc& nested = *sources.Calc;
    return PrepareFromTemplate(report, folder, kNestedTemplate, sources, true, [&](TReport& r) {
        SetReportPages(r, nested, printSources, false);
        // A missing Header6 or memo is simply left as it is, unlike a missing field during
        // binding, which throws.
        if (TReportBand* heading = r.FindBand(u"Header6"_s))
            heading->Visible = index == 0;
        if (TReportText* heading = r.FindText(u"Memo174"_s))
            heading->SetText(Tr3("Опис вкладених джерел невизначеності",
                                 "Описание вложенных источников неопределенности",
                                 "Description of the nested uncertainty sources"));
        // The title's %1 takes the nested evaluation's output name.
        if (TReportText* title = r.FindText(u"Memo166"_s))
            title->SetText(Tr3("Опис вкладеного оцінювання %1:", "Описание вложенного оценивания %1:",
                               "Description of the nested evaluation %1:")
                               .arg(ToQt(nested.OutputName)));
    });
}

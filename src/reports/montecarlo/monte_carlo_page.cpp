/*
 * Fills the objects of the Monte Carlo template inside a callback handed to PrepareReportTemplate,
 * together with the template name and true. Each function returns PrepareReportTemplate's result.
 * Both functions set the same five objects: title, picture, lines, table and validation text. The
 * not-run page empties the picture, lines and table, so nothing of the template's own content is
 * shown there.
 */
#include "reports/montecarlo/monte_carlo_page.h"

#include "montecarlo/monte_carlo_texts.h"
#include "reports/engine/report.h"
#include "reports/montecarlo/monte_carlo_painter.h"
#include "reports/report_binding.h"
#include "reports/report_preparation.h"
#include "reports/template_object.h"
#include "qt/text_convert.h"

using namespace Qt::StringLiterals;

bool AppendMonteCarloPage(TReport& report, const QString& folder, const std::string& outputName,
                          const std::string& unit, const TMonteCarloResult& result,
                          const TLaboratoryDetails& laboratory)
{
    return PrepareReportTemplate(report, folder, kMonteCarloTemplate, true, [&](TReport& r) {
        TranslateReportTexts(r);
        BindPageHeaders(r, laboratory);
        TemplateObject(r, &TReport::FindText, u"McTitle"_s).SetText(ToQt(MonteCarloTitle() + ": " + outputName));
        TReportPicture& picture = TemplateObject(r, &TReport::FindPicture, u"McPicture"_s);
        // The picture's Width and Height are taken as millimetres, the frame size that
        // MonteCarloDrawing expects.
        picture.Drawing = MonteCarloDrawing(LayOutMonteCarloChart(result, outputName, unit),
                                            QSizeF(picture.Width, picture.Height));
        QString lines;
        // Each label and value becomes one line; the trailing newline of the last line is removed
        // by trimmed().
        for (const auto& [label, value] : MonteCarloLines(result, unit))
            lines += ToQt(label + ": " + value) + u'\n';
        TemplateObject(r, &TReport::FindText, u"McLines"_s).SetText(lines.trimmed());
        TReportCrossTab& table = TemplateObject(r, &TReport::FindCrossTab, u"McTable"_s);
        // The table is cleared before it is filled, so cells from the template do not remain. Rows
        // are written with as many columns as each row holds.
        table.Clear();
        const auto rows = ComparisonRows(result, unit);
        for (size_t row = 0; row < rows.size(); ++row)
            for (size_t column = 0; column < rows[row].size(); ++column)
                table.SetCell(static_cast<int>(row), static_cast<int>(column), ToQt(rows[row][column]));
        TemplateObject(r, &TReport::FindText, u"McValidation"_s).SetText(ToQt(ValidationAndWarnings(result)));
    });
}

bool AppendMonteCarloNotRun(TReport& report, const QString& folder, const std::string& outputName,
                            const std::string& reason, const TLaboratoryDetails& laboratory)
{
    return PrepareReportTemplate(report, folder, kMonteCarloTemplate, true, [&](TReport& r) {
        TranslateReportTexts(r);
        BindPageHeaders(r, laboratory);
        TemplateObject(r, &TReport::FindText, u"McTitle"_s).SetText(ToQt(MonteCarloTitle() + ": " + outputName));
        // Resetting the drawing leaves the picture frame blank.
        TemplateObject(r, &TReport::FindPicture, u"McPicture"_s).Drawing.reset();
        TemplateObject(r, &TReport::FindText, u"McLines"_s).SetText(QString());
        TemplateObject(r, &TReport::FindCrossTab, u"McTable"_s).Clear();
        // The reason is put in place of %1 in the translated sentence.
        TemplateObject(r, &TReport::FindText, u"McValidation"_s)
            .SetText(Tr3("Метод Монте-Карло не застосовано: %1", "Метод Монте-Карло не применен: %1",
                         "The Monte Carlo method was not applied: %1")
                         .arg(ToQt(reason)));
    });
}

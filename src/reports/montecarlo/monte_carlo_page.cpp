#include "reports/montecarlo/monte_carlo_page.h"

#include "montecarlo/monte_carlo_texts.h"
#include "reports/engine/report.h"
#include "reports/report_preparation.h"
#include "reports/template_object.h"
#include "ui/common/text_convert.h"
#include "ui/montecarlo/monte_carlo_chart.h"

using namespace Qt::StringLiterals;

namespace {

// Drawn larger than the template's frame (600 x 400 at 96 dpi) and scaled into it: finer lines and room
// for the legend.
constexpr int PictureWidth = 900;
constexpr int PictureHeight = 600;

} // namespace

bool AppendMonteCarloPage(TReport& report, const QString& folder, const std::string& outputName,
                          const std::string& unit, const TMonteCarloResult& result)
{
    return PrepareReportTemplate(report, folder, kMonteCarloTemplate, true, [&](TReport& r) {
        TemplateObject(r, &TReport::FindText, u"McTitle"_s).SetText(ToQt(MonteCarloTitle() + ": " + outputName));
        TReportPicture& picture = TemplateObject(r, &TReport::FindPicture, u"McPicture"_s);
        picture.Image = MonteCarloChartImage(result, PictureWidth, PictureHeight);
        QString lines;
        for (const auto& [label, value] : MonteCarloLines(result, unit))
            lines += ToQt(label + ": " + value) + u'\n';
        TemplateObject(r, &TReport::FindText, u"McLines"_s).SetText(lines.trimmed());
        TReportCrossTab& table = TemplateObject(r, &TReport::FindCrossTab, u"McTable"_s);
        table.Clear();
        const auto rows = ComparisonRows(result, unit);
        for (size_t row = 0; row < rows.size(); ++row)
            for (size_t column = 0; column < rows[row].size(); ++column)
                table.SetCell(static_cast<int>(row), static_cast<int>(column), ToQt(rows[row][column]));
        TemplateObject(r, &TReport::FindText, u"McValidation"_s).SetText(ToQt(ValidationAndWarnings(result)));
    });
}

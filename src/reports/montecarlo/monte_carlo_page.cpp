#include "reports/montecarlo/monte_carlo_page.h"

#include "montecarlo/monte_carlo_texts.h"
#include "reports/engine/report.h"
#include "reports/report_preparation.h"
#include "ui/common/text_convert.h"
#include "ui/montecarlo/monte_carlo_chart.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Drawn larger than the template's frame (600 x 400 at 96 dpi) and scaled into it: finer lines and room
// for the legend.
constexpr int PictureWidth = 900;
constexpr int PictureHeight = 600;

template <class Object>
Object& Required(Object* object, const char* name)
{
    if (!object)
        throw std::runtime_error(std::string("no object ") + name);
    return *object;
}

} // namespace

bool AppendMonteCarloPage(TReport& report, const QString& folder, const std::string& outputName,
                          const std::string& unit, const TMonteCarloResult& result)
{
    return PrepareReportTemplate(report, folder, kMonteCarloTemplate, true, [&](TReport& r) {
        Required(r.FindText(u"McTitle"_s), "McTitle").SetText(ToQt(MonteCarloTitle() + ": " + outputName));
        TReportPicture& picture = Required(r.FindPicture(u"McPicture"_s), "McPicture");
        picture.Image = MonteCarloChartImage(result, PictureWidth, PictureHeight);
        QString lines;
        for (const auto& [label, value] : MonteCarloLines(result, unit))
            lines += ToQt(label + ": " + value) + u'\n';
        Required(r.FindText(u"McLines"_s), "McLines").SetText(lines.trimmed());
        TReportCrossTab& table = Required(r.FindCrossTab(u"McTable"_s), "McTable");
        table.Clear();
        const auto rows = ComparisonRows(result, unit);
        for (size_t row = 0; row < rows.size(); ++row)
            for (size_t column = 0; column < rows[row].size(); ++column)
                table.SetCell(static_cast<int>(row), static_cast<int>(column), ToQt(rows[row][column]));
        Required(r.FindText(u"McValidation"_s), "McValidation").SetText(ToQt(ValidationSentence(result)));
    });
}

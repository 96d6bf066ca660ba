/*
 * Appends the conformity-assessment page to a report from its template. It fills the title, the
 * decision rule, the probability and result lines, the statement and a picture. The callback runs
 * on the prepared template, and AppendConformityPage returns PrepareReportTemplate's result. It
 * dereferences calc.Conformity without a check, so the evaluation must have conformity set up. A
 * failed assessment still produces the page, with the failure message as the statement.
 */
#include "reports/conformity/conformity_page.h"

#include "conformity/conformity_lines.h"
#include "conformity/conformity_texts.h"
#include "reports/engine/report.h"
#include "reports/report_binding.h"
#include "reports/report_preparation.h"
#include "reports/template_object.h"
#include "qt/text_convert.h"
#include "text/language.h"
#include "text/number_format.h"
#include "ui/conformity/conformity_picture.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
// Drawn at this size and scaled into the template's frame (140 x 80 mm): the labels stay in proportion.
constexpr double DrawingWidth = 700;
constexpr double DrawingHeight = 400;
constexpr int LabelPixels = 15;

std::shared_ptr<const TReportDrawing> PictureDrawing(const TConformityPicture& picture)
{
    auto drawing = std::make_shared<TReportDrawing>();
    drawing->Size = QSizeF(DrawingWidth, DrawingHeight);
    // The picture is captured by value, so the drawing no longer depends on the caller's object
    // and can be painted whenever the report renders.
    drawing->Paint = [picture](QPainter& painter) {
        QFont font = painter.font();
        // The label size is fixed in the 700 by 400 drawing space, so the labels scale together
        // with the drawing.
        font.setPixelSize(LabelPixels);
        painter.setFont(font);
        PaintConformityPicture(painter, QRectF(0, 0, DrawingWidth, DrawingHeight), picture);
    };
    return drawing;
}
} // namespace

bool AppendConformityPage(TReport& report, const QString& folder, const TOrmetaCalc& calc,
                          const TLaboratoryDetails& laboratory)
{
    return PrepareReportTemplate(report, folder, kConformityTemplate, true, [&](TReport& r) {
        TranslateReportTexts(r);
        BindPageHeaders(r, laboratory);
        const TConformitySetup& setup = *calc.Conformity;
        TemplateObject(r, &TReport::FindText, u"ConfTitle"_s).SetText(ToQt(ConformityTitle() + ": " + calc.OutputName));
        TemplateObject(r, &TReport::FindText, u"ConfRule"_s).SetText(ToQt(RuleExplanation(setup.Rule)));
        TReportPicture& picture = TemplateObject(r, &TReport::FindPicture, u"ConfPicture"_s);
        TReportText& lines = TemplateObject(r, &TReport::FindText, u"ConfLines"_s);
        TReportText& statement = TemplateObject(r, &TReport::FindText, u"ConfStatement"_s);
        std::optional<TConformityResult> result;
        // An EConformity leaves the lines empty, the picture unset and its message as the
        // statement, and the page is still added.
        try {
            result = AssessEvaluation(calc);
        }
        catch (const EConformity& failure) {
            lines.SetText(QString());
            statement.SetText(ToQt(failure.what()));
            return;
        }
        // The probability is a fraction multiplied by 100 for display, so 0.95 prints as 95
        // followed by " %".
        QString text = ToQt(Msg("Імовірність відповідності p_c", "Вероятность соответствия p_c",
                                "Probability of conformance p_c") +
                            ": " + FormatNumber(100 * result->Probability) + " %");
        // Each label and value pair from ConformityLines becomes one more line below the
        // probability.
        for (const auto& [label, value] : ConformityLines(setup, *result, calc.OutputUnit))
            text += u'\n' + ToQt(label + ": " + value);
        lines.SetText(text);
        picture.Drawing =
            PictureDrawing({*GumResultOf(calc), LimitsInterval(setup.Limits), result->Acceptance});
        statement.SetText(ToQt(ConformityStatement(setup.Rule, *result)));
    });
}

// The report of an evaluation with tolerance limits: the conformity page and the decision under the result
// statement, in each language; nothing of it without limits; settings that admit no assessment print why.
#include "app/calc_command.h"
#include "model/constructors.h"
#include "model/list_operations.h"
#include "report_test_support.h"
#include "reports/tree_report.h"
#include "text/language.h"
#include "text/number_format.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Y = a + b over uniform inputs, 15 V with u = 0.22 V, calculated.
std::unique_ptr<TOrmetaCalc> Calculated(const std::optional<TConformitySetup>& setup)
{
    // The second figures are √3 times 0.1 and 0.2; with a uniform input that gives standard
    // uncertainties of 0.1 and 0.2 V, and √(0.01 + 0.04) ≈ 0.224 is the 0.22 V above.
    auto calc = CreateCalc("", "Y", "V");
    calc->ModelFormula = "a+b";
    AddTypeB(*calc, *CreateTypeB("V", "", "a", DistUniform, {10, 0.1 * std::sqrt(3.0), 0}, true, 0));
    AddTypeB(*calc, *CreateTypeB("V", "", "b", DistUniform, {5, 0.2 * std::sqrt(3.0), 0}, true, 0));
    // The evaluation is calculated first and the conformity setup attached after it; the report is
    // what reads the limits.
    CalculateLoadedEvaluation(*calc, 0.9545, MethodAutomatic, '.');
    calc->Conformity = setup;
    return calc;
}

// Pages counts the prepared pages; Messages holds what the recorder caught while the report was
// prepared.
struct TReportTexts {
    QStringList Texts;
    size_t Pages = 0;
    QStringList Messages;
};

// The language is switched only for the preparation and set back to Ukrainian before the checks,
// which every test here relies on as its starting language.
TReportTexts ReportOf(const TOrmetaCalc& calc, TLanguage language)
{
    SetCurrentLanguage(language);
    MessageRecorder recorder;
    TReport report;
    TReportRequest request;
    // All three optional parts are off, so a report with limits differs from one without only by
    // the conformity page.
    request.Parts = {false, false, false};
    const bool prepared = PrepareTreeReport(report, QStringLiteral(ORMETA_BINARY_DIR "/src"), calc, request);
    SetCurrentLanguage(TLanguage::Ukrainian);
    EXPECT_TRUE(prepared);
    // The recorder is still alive here, so its messages cover the whole preparation.
    return {AllTexts(report.PreparedPages()), report.PreparedPages().size(), recorder.Messages};
}

// Word boundaries keep "nan" inside a longer word from matching; the case option catches NaN and
// NAN alike.
const QRegularExpression NotANumber(u"\\bnan\\b"_s, QRegularExpression::CaseInsensitiveOption);

// Counts exact matches only, not texts that merely contain the text.
int Count(const QStringList& texts, const QString& text)
{
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}
} // namespace

TEST(ConformityReport, PageAndStatementInEachLanguageOnlyWithLimits)
{
    SetRegionalSeparators({".", ","});
    const auto plain = Calculated(std::nullopt);
    const TReportTexts without = ReportOf(*plain, TLanguage::English);
    // The same limits as below with a guard band of 0.5 U and a process distribution, which is
    // what brings the PFA text checked below.
    const auto limited = Calculated(TConformitySetup{{14.5, 15.5}, TDecisionRule::Guarded, 0.5, TProcessDistribution{15, 0.4}});
    const struct {
        TLanguage Language;
        QString Title;
        QString Rule;
        QString Decision;
    } cases[] = {
        {TLanguage::Ukrainian, u"Оцінювання відповідності: Y"_s, u"Приймання із захисною смугою: "_s, u"Відповідає ("_s},
        {TLanguage::Russian, u"Оценка соответствия: Y"_s, u"Принятие с защитной полосой: "_s, u"Соответствует ("_s},
        {TLanguage::English, u"Conformity assessment: Y"_s, u"Guarded acceptance: "_s, u"Conforms (guarded acceptance): p_c = "_s},
    };
    // Each language's report with limits is compared with the one English report without them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title.toStdString());
        const TReportTexts with = ReportOf(*limited, c.Language);
        EXPECT_TRUE(with.Messages.isEmpty()) << with.Messages.join(u'\n').toStdString();
        EXPECT_EQ(with.Pages, without.Pages + 1);
        EXPECT_EQ(Count(with.Texts, c.Title), 1);
        // Rule is only a prefix, since the figures after it differ.
        EXPECT_TRUE(std::any_of(with.Texts.begin(), with.Texts.end(), [&](const QString& t) { return t.startsWith(c.Rule); }));
        // Under the result statement and on the page: the same decision.
        const auto decisions = std::count_if(with.Texts.begin(), with.Texts.end(),
                                             [&](const QString& t) { return t.startsWith(c.Decision); });
        // Two: once under the result statement and once on the conformity page.
        EXPECT_EQ(decisions, 2);
        EXPECT_TRUE(std::any_of(with.Texts.begin(), with.Texts.end(), [](const QString& t) { return t.contains(u"PFA"_s); }));
    }
    // "onform" catches "Conformity", "conformity" and "Conforms" alike, so no trace of an
    // assessment may appear without limits.
    for (const QString& text : without.Texts)
        EXPECT_FALSE(text.contains(u"onform"_s)) << text.toStdString();
}

TEST(ConformityReport, SettingsThatAdmitNoAssessmentPrintWhy)
{
    // w = 5 U leaves no acceptance interval between 14.5 and 15.5.
    const auto calc = Calculated(TConformitySetup{{14.5, 15.5}, TDecisionRule::Guarded, 5, std::nullopt});
    const TReportTexts report = ReportOf(*calc, TLanguage::English);
    const auto why = std::count_if(report.Texts.begin(), report.Texts.end(), [](const QString& t) {
        return t.startsWith(u"The guard band w = "_s) && t.contains(u"leaves no acceptance interval"_s);
    });
    // As with a decision, the reason appears twice, under the statement and on the page.
    EXPECT_EQ(why, 2);
    // The impossible interval must not leak a NaN into any printed figure.
    for (const QString& text : report.Texts)
        EXPECT_FALSE(text.contains(NotANumber)) << text.toStdString();
}

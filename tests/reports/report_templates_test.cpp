// The two report templates delivered beside the program: they load, hold every object the program
// addresses by name, and lay out with data in both languages.
#include "report_test_support.h"
#include "reports/engine/report.h"
#include "reports/feeds/report_feeds.h"
#include "reports/feeds/report_texts.h"
#include "reports/pareto/pareto_painter.h"
#include "reports/report_binding.h"
#include "reports/report_preparation.h"
#include "text/language.h"
#include "qt/text_convert.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Templates are read from the src folder of the build tree, joined with the file name.
QString TemplatePath(const char* name)
{
    return QStringLiteral(ORMETA_BINARY_DIR "/src/") + QLatin1StringView(name);
}

// An evaluation with one input of each kind, so that every feed writes its fields.
std::unique_ptr<TOrmetaCalc> SampleEvaluation()
{
    // Inputs: one type A with three observations, one trapezoidal type B, two type G and one
    // nested evaluation.
    auto calc = std::make_unique<TOrmetaCalc>();
    calc->OutputUnit = "мг";
    auto& a = *calc->TypeA.emplace_back(std::make_unique<TOrmetaTypeA>());
    a.Name = "m";
    a.Count = 3;
    a.Observations = {1, 2, 3};
    auto& b = *calc->TypeB.emplace_back(std::make_unique<TOrmetaTypeB>());
    b.Name = "t";
    b.Distribution = DistTrapezoidal;
    auto& g = *calc->TypeG.emplace_back(std::make_unique<TOrmetaTypeG>());
    g.Name = "c";
    g.Count = 2;
    g.Measurements = {0.5, 0.6};
    // A second calibration input with no measurements set. The layout test counts its name exactly
    // as often as that of c.
    auto& h = *calc->TypeG.emplace_back(std::make_unique<TOrmetaTypeG>());
    h.Name = "h";
    // The nested evaluation is given only an output name.
    calc->Nested.emplace_back(std::make_unique<TOrmetaCalc>())->OutputName = "V";
    return calc;
}

// Only the confidence level is set, and the remaining texts keep their defaults. Here the summary
// is used for its field names.
TSummaryTexts Summary()
{
    TSummaryTexts summary;
    summary.ConfidenceLevel = "0.95";
    return summary;
}

// The fields of the page headers: each template holds those of its own pages.
bool IsPageHeaderField(const std::string& name)
{
    // Tells whether the name is in a given list of field names.
    const auto in = [&name](const auto& fields) { return std::find(fields.begin(), fields.end(), name) != fields.end(); };
    return in(kPlaceLineFields) || in(kHeaderTitleFields) || in(kPageLineFields) || in(kSignatureFields);
}

// The names the feeds, the summary fields and the report command address, but the page headers'.
std::vector<std::string> AddressedFields(const TOrmetaCalc& calc)
{
    // Only the names of the written fields are kept, so the texts, the context values and the zero
    // indexes given to the row feeds do not affect the result.
    const TFeedContext context{calc.OutputUnit, 1};
    std::vector<TFieldTexts> written = {TypeACardFields(*calc.TypeA[0], context),
                                        TypeBCardFields(*calc.TypeB[0], context),
                                        NestedCardFields(*calc.Nested[0], context),
                                        CalibrationCardFields(*calc.TypeG[0], context),
                                        ObservationRowFields(*calc.TypeA[0], 0, 0),
                                        MeasurementRowFields(*calc.TypeG[0], 0, 0),
                                        BudgetRowFields(calc, 0, context),
                                        RussianReportTexts(),
                                        SummaryFields(Summary())};
    std::vector<std::string> names;
    for (const auto& fields : written)
        for (const auto& [field, text] : fields)
            if (!IsPageHeaderField(field))
                names.push_back(field);
    return names;
}

// Checks that both main templates hold every text field the feeds and summary write, the named
// pictures and cross tables, and pages Page1 to Page8. It then checks that each page header field
// appears in at least one of the three templates.
TEST(ReportTemplates, HoldEveryObjectTheProgramAddresses)
{
    const auto calc = SampleEvaluation();
    for (const char* file : {"data_report1.fr3", "data_report2.fr3"}) {
        SCOPED_TRACE(file);
        MessageRecorder recorder;
        TReport report;
        ASSERT_TRUE(report.LoadFromFile(TemplatePath(file))) << recorder.Messages.join(u'\n').toStdString();
        for (const auto& name : AddressedFields(*calc))
            EXPECT_NE(report.FindText(ToQt(name)), nullptr) << name;
        EXPECT_NE(report.FindPicture(u"Formula"_s), nullptr);
        EXPECT_NE(report.FindPicture(u"Picture1"_s), nullptr);
        EXPECT_NE(report.FindCrossTab(u"MatrKor"_s), nullptr);
        EXPECT_NE(report.FindCrossTab(u"ColMatr"_s), nullptr);
        for (int page = 1; page <= 8; ++page)
            EXPECT_NE(report.FindPage(u"Page%1"_s.arg(page)), nullptr) << page;
    }
    // Every page header field the texts address is in one of the templates.
    std::vector<std::unique_ptr<TReport>> templates;
    // The third template joins only this check, since it holds page headers of its own pages.
    for (const char* file : {"data_report1.fr3", "data_report2.fr3", "data_report_mc.fr3"}) {
        templates.push_back(std::make_unique<TReport>());
        ASSERT_TRUE(templates.back()->LoadFromFile(TemplatePath(file))) << file;
    }
    for (const auto& [name, text] : RussianReportTexts()) {
        if (IsPageHeaderField(name)) {
            EXPECT_TRUE(std::any_of(templates.begin(), templates.end(),
                                    [&name](const auto& t) { return t->FindText(ToQt(name)) != nullptr; }))
                << name;
        }
    }
    // Objects that data_report2 in particular must hold. Its Page8 must be loaded hidden.
    TReport nested;
    ASSERT_TRUE(nested.LoadFromFile(TemplatePath("data_report2.fr3")));
    EXPECT_NE(nested.FindBand(u"Header6"_s), nullptr);
    EXPECT_NE(nested.FindText(u"Memo174"_s), nullptr);
    EXPECT_NE(nested.FindText(u"Memo166"_s), nullptr);
    EXPECT_FALSE(nested.FindPage(u"Page8"_s)->Visible);
}

// Fixed report data: Ukrainian summary texts, a formula, one warning in three languages, a Pareto
// drawing from a default layout, a 2×2 correlation grid, and a calibration grid built for each
// type G input.
TReportSources Sources(const TOrmetaCalc& calc)
{
    TReportSources sources;
    sources.Calc = &calc;
    sources.TotalContribution = 1;
    // The first text holds square brackets, and the layout test checks that it is printed
    // unchanged. The confidence level "0.9545" turns up in the notes as "95.45 %", and the "17"
    // turns up as the degrees of freedom.
    sources.Summary = {"Опис [не вираз]", "Модель", "y", "12.3456  мг", "0.0061", "2", "0.0123", "0.05%", "0.1%",
                       "0.9545", "нормальний розподіл", std::string("17"), "y = (0.000 ± 0.012)  мг, k = 2.00, p = 0.9545", ""};
    sources.FormulaText = "m*2+t";
    sources.Warnings = {{"units", "y", "Одиниці не узгоджені", "Единицы не согласованы", "Units disagree"}};
    sources.NoNestedDetail = false;
    sources.Pareto = ParetoDrawing(TParetoLayout{});
    sources.Correlation.Grid = {{u"1"_s, u"0"_s}, {u"0"_s, u"1"_s}};
    // The first cell of each calibration grid is the input's name, so every type G name is printed
    // once more per part.
    sources.CalibrationGrid = [](const TOrmetaTypeG& input) {
        return TTextGrid{{ToQt(input.Name), u"0.5"_s}, {u"1"_s, u"0.51"_s}};
    };
    return sources;
}

// Counts entries equal to the whole text, not entries that merely contain it.
int CountOf(const QStringList& texts, const QString& text)
{
    return static_cast<int>(texts.count(text));
}

// For each language, data_report1 is laid out, then data_report2 is loaded into the same report
// and prepared with true, so its sheets are added after the first part's. The texts of both parts
// are then checked.
TEST(ReportTemplates, LayOutTheWholeReportWithANestedPartAppended)
{
    const auto calc = SampleEvaluation();
    const TReportSources sources = Sources(*calc);
    const struct {
        TLanguage Language;
        QString Budget;
        QString PageLine;
        QString Notes;
    } cases[] = {
        {TLanguage::Ukrainian, u"Бюджет невизначеності"_s, u"Сторінка: 1 із %1"_s,
         u"Де k - нормальний розподіл із рівнем довіри 95.45 %.\nЕфективне число ступенів вільності: 17"_s},
        {TLanguage::Russian, u"Бюджет неопределенности"_s, u"Страница: 1 из %1"_s,
         u"Где k - нормальний розподіл с уровнем доверия 95.45 %.\nЭффективное число степеней свободы: 17"_s},
        {TLanguage::English, u"Uncertainty budget"_s, u"Page 1 of %1"_s,
         u"Where k: нормальний розподіл, at a level of confidence of 95.45 %.\n"
         u"Effective degrees of freedom of the result: 17"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageSettingValue(c.Language));
        SetCurrentLanguage(c.Language);
        MessageRecorder recorder;
        TReport report;
        ASSERT_TRUE(report.LoadFromFile(TemplatePath("data_report1.fr3")));
        TranslateReportTexts(report);
        BindEvaluationReport(report, sources);
        SetReportPages(report, *calc, true, true);
        ASSERT_TRUE(report.Prepare()) << recorder.Messages.join(u'\n').toStdString();
        // The first part's sheet count is kept, so the appended part can be counted against it.
        const size_t ownSheets = report.PreparedPages().size();
        EXPECT_GE(ownSheets, 8u); // each template page starts a sheet

        ASSERT_TRUE(report.LoadFromFile(TemplatePath("data_report2.fr3")));
        BindEvaluationReport(report, sources);
        SetReportPages(report, *calc, true, false);
        // Prepare(true) must keep the first part's sheets, since the count below expects at least
        // 7 more on top of them.
        ASSERT_TRUE(report.Prepare(true)) << recorder.Messages.join(u'\n').toStdString();
        EXPECT_GE(report.PreparedPages().size(), ownSheets + 7); // no Pareto page in the nested part

        const QStringList texts = AllTexts(report.PreparedPages());
        EXPECT_TRUE(texts.contains(c.Budget));
        // The page line carries the total of both parts. With 17 sheets, for example, the English
        // line is "Page 1 of 17".
        EXPECT_TRUE(texts.contains(c.PageLine.arg(report.PreparedPages().size())));
        EXPECT_TRUE(texts.contains(u"Опис [не вираз]"_s)); // written texts are printed literally
        // The notes join the coverage explanation, printed as given even in English, with the
        // confidence level written as 95.45 % and the degrees of freedom 17.
        EXPECT_TRUE(texts.contains(c.Notes));
        // Card, budget and its own calibration grid, in both parts: every calibration input's data.
        EXPECT_EQ(CountOf(texts, u"c"_s), 2 * 3);
        EXPECT_EQ(CountOf(texts, u"h"_s), 2 * 3);
        EXPECT_FALSE(texts.join(u' ').contains(u"[Aut]"_s));
        // The warnings stand under the budget of both parts.
        EXPECT_EQ(texts.join(u'\n').count(u"• y: "_s), 2);
        // The result is stated once per part, as the statement, and nowhere as "value +/- U".
        EXPECT_EQ(CountOf(texts, ToQt(sources.Summary.ResultStatement)), 2);
        EXPECT_FALSE(texts.join(u' ').contains(u"+/-"_s));
    }
    // Puts back the language that the loop changed.
    SetCurrentLanguage(TLanguage::Ukrainian);
}

// A second type A input q, not named in any formula, shows which cards the options and the formula
// leave out.
TEST(ReportTemplates, OptionsAndTheFormulaDecideWhichCardsArePrinted)
{
    auto calc = SampleEvaluation();
    calc->TypeA.emplace_back(std::make_unique<TOrmetaTypeA>())->Name = "q";
    struct Case {
        const char* What;
        bool NoNestedDetail;
        std::string Formula;
        bool Sources, Pareto;
        int TypeACards, TypeBCards;
        bool ParetoPage;
    };
    // In the second case, "m*2+x10" names m but neither q nor t, and x10 matches no input. That
    // gives one type A card and no type B card. In the third case the cards and the Pareto page
    // are both switched off.
    const std::vector<Case> cases = {
        {"everything", false, "", true, true, 2, 1, true},
        {"only the inputs named in the formula", true, "m*2+x10", true, true, 1, 0, true},
        {"no cards, no Pareto chart", false, "", false, false, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TReportSources sources = Sources(*calc);
        sources.NoNestedDetail = c.NoNestedDetail;
        sources.FormulaText = c.Formula;
        TReport report;
        ASSERT_TRUE(report.LoadFromFile(TemplatePath("data_report1.fr3")));
        BindEvaluationReport(report, sources);
        SetReportPages(report, *calc, c.Sources, c.Pareto);
        ASSERT_TRUE(report.Prepare());
        const QStringList texts = AllTexts(report.PreparedPages());
        // Each card prints its kind label as a whole text, so the count of labels is the count of
        // cards.
        EXPECT_EQ(CountOf(texts, u"Тип A"_s), c.TypeACards);
        EXPECT_EQ(CountOf(texts, u"Тип B"_s), c.TypeBCards);
        EXPECT_EQ(texts.contains(u"Діаграма Парето внесків джерел (складових) невизначеності в сумарну невизначеність"_s),
                  c.ParetoPage);
        // q always has its budget row. It appears a second time only when its card is printed as
        // well.
        EXPECT_EQ(CountOf(texts, u"q"_s), c.TypeACards == 2 ? 2 : 1); // the budget lists every input
    }
}

// Tests for characters in the Unicode Cyrillic block, U+0400 to U+04FF.
bool HasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4FF; });
}

// A fixed text added to a template without its English form would show Ukrainian in an English report.
TEST(ReportTemplates, EveryFixedTextHasItsEnglishText)
{
    // First, no English text may contain Cyrillic. Then every Cyrillic text object in the two
    // templates must have its name among the English texts.
    std::set<QString> english;
    for (const auto& [field, text] : EnglishReportTexts()) {
        english.insert(ToQt(field));
        EXPECT_FALSE(HasCyrillic(ToQt(text))) << field;
    }
    for (const char* name : {"data_report1.fr3", "data_report2.fr3"}) {
        QFile file(TemplatePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            // Only the start of a <text> element is examined. Its name attribute and its content
            // are read next.
            if (!xml.isStartElement() || xml.name() != u"text"_s)
                continue;
            const QString field = xml.attributes().value(u"name"_s).toString();
            const QString text = xml.readElementText();
            // The heading of the nested part is written by the report command in every language.
            if (HasCyrillic(text) && field != u"Memo174"_s) {
                EXPECT_TRUE(english.count(field)) << name << ": " << field.toStdString() << " " << text.toStdString();
            }
        }
        // A parse error also ends the loop through atEnd, so it is checked separately here.
        EXPECT_FALSE(xml.hasError()) << name;
    }
}

// With the evaluation's own texts in Latin letters, nothing Cyrillic is left on any page.
TEST(ReportTemplates, EnglishReportHoldsNoUkrainianOrRussianWords)
{
    // The unit, the output name and every summary text are Latin, so any Cyrillic left on a page
    // can only come from the templates or the program's fixed texts.
    auto calc = SampleEvaluation();
    calc->OutputUnit = "mg";
    calc->OutputName = "y";
    TReportSources sources = Sources(*calc);
    sources.Summary = {"Description", "Model", "y",      "12.3456  mg",         "0.0061",         "2", "0.0123",
                       "0.05%",       "0.1%",  "0.9545", "normal distribution", std::string("17"), "", ""};
    SetCurrentLanguage(TLanguage::English);
    MessageRecorder recorder;
    TReport report;
    const QString folder = QStringLiteral(ORMETA_BINARY_DIR "/src");
    ASSERT_TRUE(PrepareEvaluationReport(report, folder, sources, TReportParts{true, true, true}));
    TReportSources nested = sources;
    nested.Calc = calc->Nested[0].get();
    // The nested part is built from a copy of the sources pointing at the first nested evaluation,
    // and it is appended to the main report.
    ASSERT_TRUE(AppendNestedReport(report, folder, nested, 0, true));
    SetCurrentLanguage(TLanguage::Ukrainian);
    // A clean English build must show no message at all.
    EXPECT_TRUE(recorder.Messages.isEmpty()) << recorder.Messages.join(u'\n').toStdString();
    const QStringList texts = AllTexts(report.PreparedPages());
    EXPECT_TRUE(texts.contains(u"Uncertainty budget"_s));
    EXPECT_TRUE(texts.contains(u"Page 1 of %1"_s.arg(report.PreparedPages().size())));
    for (const QString& text : texts)
        EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
}

} // namespace

// Without laboratory details, sheets after the first show the template's own place line. With
// them, they show the laboratory name. Only the laboratory and report-number labels then appear in
// the title block.
TEST(ReportTemplates, LaboratoryDetailsStandInTheHeadersAndTheTitleBlock)
{
    const auto calc = SampleEvaluation();
    for (bool set : {false, true}) {
        SCOPED_TRACE(set);
        TReportSources sources = Sources(*calc);
        if (set)
            sources.Laboratory = {"Лабораторія №3", "", "5/2026", "", "", "", "", "", "", "", ""};
        MessageRecorder recorder;
        TReport report;
        ASSERT_TRUE(report.LoadFromFile(TemplatePath("data_report1.fr3")));
        BindEvaluationReport(report, sources);
        ASSERT_TRUE(report.Prepare()) << recorder.Messages.join(u'\n').toStdString();
        const QString place = set ? u"Лабораторія №3"_s : u"Вимірювальна лабораторія"_s;
        const auto& sheets = report.PreparedPages();
        // Checking starts at the second sheet. The first sheet is not examined here.
        for (size_t s = 1; s < sheets.size(); ++s)
            EXPECT_TRUE(SheetTexts(sheets[s]).contains(place)) << s;
        const QString texts = AllTexts(sheets).join(u'\n');
        EXPECT_EQ(texts.contains(u"Лабораторія: Лабораторія №3\nНомер звіту: 5/2026"_s), set);
        EXPECT_FALSE(texts.contains(u"Замовник"_s)); // a detail not set has no label
    }
}

// The place line of every page header, in the main part and the nested one, names the laboratory in every
// language; without a name the template's own line stands, translated.
TEST(ReportTemplates, EnglishHeadersNameTheLaboratory)
{
    // The place line joins name and address with ", ". An empty name falls back to the template's
    // line, translated; an empty address drops the comma, as in "Laboratory No. 3".
    const auto calc = SampleEvaluation();
    const struct {
        const char* Name;
        const char* Address;
        QString Place;
    } cases[] = {
        {"Laboratory No. 3", "1 Main St", u"Laboratory No. 3, 1 Main St"_s},
        {"Laboratory No. 3", "", u"Laboratory No. 3"_s},
        {"", "1 Main St", u"Measurement laboratory, 1 Main St"_s},
        {"", "", u"Measurement laboratory"_s},
    };
    const QString folder = QStringLiteral(ORMETA_BINARY_DIR "/src");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Place.toStdString());
        TReportSources sources = Sources(*calc);
        sources.Laboratory.Name = c.Name;
        sources.Laboratory.Address = c.Address;
        // The copy is taken after the laboratory details are set, so the nested part carries the
        // same details.
        TReportSources nested = sources;
        nested.Calc = calc->Nested[0].get();
        SetCurrentLanguage(TLanguage::English);
        MessageRecorder recorder;
        TReport report;
        const bool prepared = PrepareEvaluationReport(report, folder, sources, TReportParts{true, true, true}) &&
                              AppendNestedReport(report, folder, nested, 0, true);
        // The language is put back before the ASSERT, so a failed preparation does not leave
        // English set.
        SetCurrentLanguage(TLanguage::Ukrainian);
        ASSERT_TRUE(prepared) << recorder.Messages.join(u'\n').toStdString();
        const auto& sheets = report.PreparedPages();
        for (size_t s = 1; s < sheets.size(); ++s)
            EXPECT_TRUE(SheetTexts(sheets[s]).contains(c.Place)) << s;
    }
}

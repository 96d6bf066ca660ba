// `ormeta report`: the examples written as PDF and RTF in both languages, the parts the options leave
// out or add, and the failures that must not leave a report behind.
#include "files/evaluation_file.h"
#include "model/constructors.h"
#include "model/list_operations.h"
#include "reports/engine/report.h"
#include "reports/engine/text_layout.h"
#include "app/report_command.h"
#include "reports/report_test_support.h"
#include "text/language.h"
#include "text/number_format.h"
#include "text/laboratory_details.h"
#include "text/settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

#include <cmath>
#include <sstream>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Templates are looked up under the build tree's src folder; FailuresLeaveNoReport passes a folder
// that does not exist instead, so that the template lookup fails.
const QString kTemplates = QStringLiteral(ORMETA_BINARY_DIR "/src");
// The trailing slash is needed because example names are joined by plain concatenation, e.g.
// kExamples + "thermometer" + ".orm".
const std::string kExamples = ORMETA_SOURCE_DIR "/examples/";

// Sheets recognised by a text only they carry (Ukrainian template texts).
const QString kCardSheet = u"Опис джерела (складової) невизначеності:"_s;
const QString kCorrelationSheet = u"Матриця кореляції джерел невизначеності"_s;
const QString kBudgetSheet = u"Бюджет невизначеності"_s;
const QString kParetoSheet = u"Діаграма Парето внесків джерел (складових) невизначеності в сумарну невизначеність"_s;
// TheOptionsChooseTheParts expects this heading on the first of the three sheets left when sources
// and Pareto are switched off.
const QString kTitleSheet = u"Звіт з оцінки невизначеності вимірювання"_s;

// Compares whole field texts for equality, not substrings, so a field that holds the heading plus
// more text does not count; a sheet with no texts gives false.
bool SheetHas(const TPreparedPage& sheet, const QString& text)
{
    for (const auto& field : sheet.Texts)
        if (field.Text == text)
            return true;
    return false;
}

// Counts sheets, not fields: a sheet that carries the text twice adds one, so an expectation of 1
// means exactly one sheet in the report.
int SheetsWith(const std::vector<TPreparedPage>& sheets, const QString& text)
{
    int count = 0;
    for (const auto& sheet : sheets)
        count += SheetHas(sheet, text) ? 1 : 0;
    return count;
}

// Counts every matching field on every sheet, so two matches on one sheet count twice; callers
// pass {page} to restrict the count to a single sheet.
int FieldsStartingWith(const std::vector<TPreparedPage>& sheets, const QString& start)
{
    int count = 0;
    for (const auto& sheet : sheets)
        for (const auto& field : sheet.Texts)
            count += field.Text.startsWith(start) ? 1 : 0;
    return count;
}

// Each test gets a fresh temporary folder and error stream, while the regional separators and the
// current language are process-wide state that SetUp and TearDown reset.
class ReportCommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT here stops the test before any Path call would point into a folder that was never
        // created.
        ASSERT_TRUE(Folder.isValid());
        // Fixes the regional separators process-wide so that numbers formatted into the pages,
        // such as "120.043", match the literal strings the tests expect, whatever the machine's
        // settings.
        SetRegionalSeparators({".", ","});
        // Ukrainian is the baseline; tests that switch to Russian rely on TearDown to put it back.
        SetCurrentLanguage(TLanguage::Ukrainian);
    }
    // Restores the language even when a test fails after switching it, so Russian never leaks into
    // the next test.
    void TearDown() override { SetCurrentLanguage(TLanguage::Ukrainian); }

    // Err is cleared before each call, so checks on Err.str() see only this command's messages;
    // templates defaults to the build tree.
    int Write(const std::vector<std::string>& args, const QString& templates = kTemplates)
    {
        Err.str({});
        return WriteReportCommand(args, templates, Err);
    }
    // Prepares the report in memory without writing a file. EXPECT_EQ is used rather than
    // ASSERT_EQ because ASSERT cannot return from a function that returns a value; on failure the
    // pages prepared so far are still returned.
    std::vector<TPreparedPage> Pages(const TReportOptions& options)
    {
        TReport report;
        Err.str({});
        const int status = PrepareCommandReport(options, kTemplates, report, Err);
        EXPECT_EQ(status, ExitSuccess) << Err.str();
        return report.PreparedPages();
    }
    // Returned as std::string because it is passed straight into the command's argument list.
    std::string Path(const QString& name) const { return Folder.filePath(name).toStdString(); }
    QByteArray Contents(const std::string& path) const
    {
        QFile file(QString::fromStdString(path));
        // Gives an empty array when the file cannot be opened, so the magic-prefix checks fail
        // instead of throwing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // QTemporaryDir removes the folder with everything the tests wrote into it when the fixture is
    // destroyed.
    QTemporaryDir Folder;
    std::ostringstream Err;
};

// Three examples times two languages gives six runs, each writing a PDF and an RTF, so twelve
// files in all.
TEST_F(ReportCommandLine, WritesEveryExampleAsPdfAndRtfInBothLanguages)
{
    for (const char* example : {"thermometer", "power_with_shunt", "photometric_iron"})
        for (const char* lang : {"uk", "ru"}) {
            const std::string source = kExamples + example + ".orm";
            // The example and language are both in the name, so no run overwrites another's file.
            const std::string pdf = Path(u"%1_%2.pdf"_s.arg(QLatin1StringView(example), QLatin1StringView(lang)));
            // The upper-case extension must still be recognised as RTF, or the second Write would
            // fail.
            const std::string rtf = Path(u"%1_%2.RTF"_s.arg(QLatin1StringView(example), QLatin1StringView(lang)));
            // The source comes first here and last at 109, so options are accepted on either side
            // of the input file.
            ASSERT_EQ(Write({source, "-o", pdf, "--lang", lang}), ExitSuccess) << example << ' ' << lang << Err.str();
            EXPECT_TRUE(Contents(pdf).startsWith("%PDF-")) << pdf;
            ASSERT_EQ(Write({"--lang", lang, "-o", rtf, source}), ExitSuccess) << example << ' ' << lang << Err.str();
            const QByteArray document = Contents(rtf);
            // An RTF document opens with the {\rtf1 group and closes it with a brace; trimmed()
            // lets a trailing newline follow the closing brace.
            EXPECT_TRUE(document.startsWith("{\\rtf1")) << rtf;
            EXPECT_TRUE(document.trimmed().endsWith('}')) << rtf;
        }
}

TEST_F(ReportCommandLine, ReportsInTheChosenLanguage)
{
    // The options carry no language: the report follows the current global language set just
    // before each Pages call.
    TReportOptions options;
    options.File = kExamples + "thermometer.orm";
    SetCurrentLanguage(TLanguage::Russian);
    const auto russian = Pages(options);
    // The Russian budget heading appears on one sheet, and the Ukrainian one on none.
    EXPECT_EQ(SheetsWith(russian, u"Бюджет неопределенности"_s), 1);
    EXPECT_EQ(SheetsWith(russian, kBudgetSheet), 0);
    SetCurrentLanguage(TLanguage::Ukrainian);
    EXPECT_EQ(SheetsWith(Pages(options), kBudgetSheet), 1);
}

TEST_F(ReportCommandLine, TheOptionsChooseTheParts)
{
    TReportOptions options;
    options.File = kExamples + "power_with_shunt.orm";
    // Default options include the source cards and the Pareto sheet.
    const auto all = Pages(options);
    // GE is used because there is one card per source, so the count depends on the example.
    EXPECT_GE(SheetsWith(all, kCardSheet), 1);
    EXPECT_EQ(SheetsWith(all, kParetoSheet), 1);

    options.Sources = false;
    options.Pareto = false;
    const auto bare = Pages(options);
    // With both parts off, exactly three sheets remain, in the order checked below.
    ASSERT_EQ(bare.size(), 3u); // title, correlation, budget
    EXPECT_TRUE(SheetHas(bare[0], kTitleSheet));
    EXPECT_TRUE(SheetHas(bare[1], kCorrelationSheet));
    EXPECT_TRUE(SheetHas(bare[2], kBudgetSheet));
}

// --mc appends one page after the evaluation's report: title, table and validation sentence.
TEST_F(ReportCommandLine, MonteCarloPage)
{
    TReportOptions options;
    options.File = kExamples + "power_with_shunt.orm";
    // Sources are off so that the sheet count stays small and the comparison of sizes below is
    // exact.
    options.Sources = false;
    const auto without = Pages(options);
    EXPECT_EQ(FieldsStartingWith(without, u"Метод Монте-Карло"_s), 0);
    options.MonteCarlo = true;
    const auto with = Pages(options);
    // Exactly one sheet is added, and it is the last one.
    ASSERT_EQ(with.size(), without.size() + 1);
    const TPreparedPage& page = with.back();
    EXPECT_TRUE(SheetHas(page, u"Метод Монте-Карло (JCGM 101:2008): P"_s));
    EXPECT_TRUE(SheetHas(page, u"Найкоротший інтервал"_s));
    // Exactly one field on this page begins the comparison with the GUM result.
    EXPECT_EQ(FieldsStartingWith({page}, u"Результат GUM "_s), 1);
    // The histogram is kept as a drawing, so that the PDF holds it as lines and text.
    ASSERT_EQ(page.Images.size(), 1u);
    EXPECT_TRUE(page.Images[0].Drawing);
    EXPECT_TRUE(page.Images[0].Image.isNull());
}

TEST_F(ReportCommandLine, NestedAppendsOneReportPerDirectChild)
{
    // Builds the tree Y → N1 → G plus Y → N2; each input is a uniform Type B quantity, so every
    // level can be evaluated.
    auto grandChild = CreateCalc("", "G", "V");
    grandChild->ModelFormula = "d";
    AddTypeB(*grandChild, *CreateTypeB("V", "", "d", DistUniform, {1, 0.1, 0}, true, 0));
    auto first = CreateCalc("", "N1", "V");
    first->ModelFormula = "c+G";
    AddTypeB(*first, *CreateTypeB("V", "", "c", DistUniform, {2, 0.1, 0}, true, 0));
    AddNested(*first, *grandChild);
    auto second = CreateCalc("", "N2", "V");
    second->ModelFormula = "e";
    AddTypeB(*second, *CreateTypeB("V", "", "e", DistUniform, {3, 0.1, 0}, true, 0));
    auto calc = CreateCalc("", "Y", "V");
    // N1 and N2 enter the main model as variables named after the nested evaluations.
    calc->ModelFormula = "a+N1+N2";
    AddTypeB(*calc, *CreateTypeB("V", "", "a", DistUniform, {10, 0.1, 0}, true, 0));
    AddNested(*calc, *first);
    AddNested(*calc, *second);
    TReportOptions options;
    options.File = Path(u"nested.orm"_s);
    // Saved to a file because the report command reads its evaluation from a path.
    SaveEvaluationToFile(*calc, options.File);

    // Without Nested, no nested description appears at all.
    EXPECT_EQ(FieldsStartingWith(Pages(options), u"Опис вкладеного оцінювання"_s), 0);
    options.Nested = true;
    const auto pages = Pages(options);
    EXPECT_EQ(FieldsStartingWith(pages, u"Опис вкладеного оцінювання N1:"_s), 1);
    EXPECT_EQ(FieldsStartingWith(pages, u"Опис вкладеного оцінювання N2:"_s), 1);
    // The prefix with no name matches both descriptions and nothing else, so the grandchild G gets
    // no report of its own.
    EXPECT_EQ(FieldsStartingWith(pages, u"Опис вкладеного оцінювання"_s), 2); // G is not appended
    // One budget each for Y, N1 and N2.
    EXPECT_EQ(SheetsWith(pages, kBudgetSheet), 3);
    // Pareto is on by default, yet only one Pareto sheet is expected, so the nested reports leave
    // it out.
    EXPECT_EQ(SheetsWith(pages, kParetoSheet), 1);
}

// The shunt's voltage and resistance carry most of the current's uncertainty: with the default number
// format (4 decimals) their tiny standard uncertainties show their significant digits, never "0".
TEST_F(ReportCommandLine, NestedReportShowsTinyUncertaintiesAsNumbers)
{
    const std::string savedSettings = SettingsFilePath();
    // Points settings at a file that does not exist so that the default number format applies
    // whatever the user's settings hold; the path is restored before the expectations, so a
    // failure does not leave it redirected.
    SetSettingsFilePath(Path(u"absent.INI"_s));
    TReportOptions options;
    options.File = kExamples + "power_with_shunt.orm";
    options.Nested = true;
    const QStringList texts = AllTexts(Pages(options));
    SetSettingsFilePath(savedSettings);
    // Once on the source card, once in the budget row.
    EXPECT_EQ(texts.count(u"1.1576E-6 В"_s), 2) << texts.join(u'|').toStdString();
    // 0.0000020 rather than 0.0000: the digits are extended until two significant ones show.
    EXPECT_EQ(texts.count(u"0.0000020 Ом"_s), 2); // two significant digits
    // A plain zero would mean the value had been rounded away by the 4-decimal format.
    EXPECT_FALSE(texts.contains(u"0 В"_s));
    EXPECT_FALSE(texts.contains(u"0 Ом"_s));
}

// ISO/IEC 17025 7.8: the report's number with the page count on every page, customer, item, dates and
// conditions on the first, an end mark on the last; details not given leave no label behind.
TEST_F(ReportCommandLine, ReportDetailsOnEveryPage)
{
    const std::string savedSettings = SettingsFilePath();
    // Defaults only, so no details saved as last used can fill the labels.
    SetSettingsFilePath(Path(u"absent.INI"_s));
    TReportOptions options;
    options.File = kExamples + "power_with_shunt.orm";
    options.Nested = true;
    const auto bare = Pages(options);
    // With no details given, no label appears at the start of any field.
    for (const char* label : {"Замовник", "Дата вимірювання", "Звіт №", "Затвердив"})
        EXPECT_EQ(FieldsStartingWith(bare, QString::fromUtf8(label)), 0) << label;
    // Joining all texts also catches the label inside a longer field, not only at its start.
    EXPECT_FALSE(AllTexts(bare).join(u'\n').contains(u"Замовник"_s));
    // The details come from a real command line, so they go through the same parsing as the
    // command; the -o file is never written because Pages only prepares pages.
    options.Details = ParseReportOptions({options.File, "-o", Path(u"r.pdf"_s), "--report-id", "R-17", "--customer",
                                          "ТОВ Зоря", "--item", "Ваги ВЛ-200", "--measured", "01.12.2026",
                                          "--issued", "05.12.2026", "--conditions", "(20 ± 1) °C", "--remarks",
                                          "Без зауважень"})
                          .Details;
    const auto pages = Pages(options);
    SetSettingsFilePath(savedSettings);
    for (size_t s = 0; s < pages.size(); ++s)
        EXPECT_TRUE(SheetHas(pages[s], u"Звіт № R-17 · Сторінка: %1 із %2"_s.arg(s + 1).arg(pages.size())))
            << "sheet " << s + 1;
    // The fields are joined so that each "label: value" line can be found whether or not it is
    // split across fields.
    const QString first = SheetTexts(pages.front()).join(u'\n');
    for (const char* line : {"Номер звіту: R-17", "Замовник: ТОВ Зоря", "Об'єкт вимірювання: Ваги ВЛ-200",
                             "Дата вимірювання: 01.12.2026", "Дата видачі звіту: 05.12.2026",
                             "Умови навколишнього середовища: (20 ± 1) °C", "Примітки: Без зауважень"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(SheetHas(pages.back(), u"— Кінець звіту —"_s));
    // The end mark appears once in the whole report, not once per nested part.
    EXPECT_EQ(FieldsStartingWith(pages, u"— Кінець звіту —"_s), 1);
}

// A detail kept with the evaluation comes before the last used one of the settings; one given on the
// command line comes before both.
TEST_F(ReportCommandLine, DetailsKeptWithTheEvaluationComeBeforeTheLastUsed)
{
    const std::string savedSettings = SettingsFilePath();
    // A real settings file in the temporary folder, so WriteLaboratoryDetails has somewhere to
    // store the last used details.
    SetSettingsFilePath(Path(u"last.INI"_s));
    TLaboratoryDetails lastUsed;
    lastUsed.ReportNumber = "S-1";
    lastUsed.Customer = "Клієнт з налаштувань";
    lastUsed.Item = "Об'єкт з налаштувань";
    ASSERT_TRUE(WriteLaboratoryDetails(lastUsed));
    // The details are kept in a .ormj copy, so the evaluation file, and not only the settings,
    // carries them.
    auto calc = LoadEvaluationFromFile(kExamples + "thermometer.ormj");
    calc->Report.Number = "K-5";
    calc->Report.Customer = "Клієнт з файла";
    TReportOptions options;
    options.File = Path(u"kept.ormj"_s);
    SaveEvaluationToFile(*calc, options.File);
    // Only the customer is given on the command line.
    options.Details = ParseReportOptions({options.File, "-o", Path(u"r.pdf"_s), "--customer", "Клієнт з команди"}).Details;
    const auto pages = Pages(options);
    SetSettingsFilePath(savedSettings);
    ASSERT_FALSE(pages.empty());
    const QString first = SheetTexts(pages.front()).join(u'\n');
    // K-5 from the file beats S-1 from the settings, the command line's customer beats the file's,
    // and the item, set only in the settings, falls through to them.
    for (const char* line : {"Номер звіту: K-5", "Замовник: Клієнт з команди", "Об'єкт вимірювання: Об'єкт з налаштувань"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(line))) << line;
}

// A4 unless Letter is asked for; nothing stands beyond the sheet's right edge on either paper.
TEST_F(ReportCommandLine, A4ByDefaultLetterByChoice)
{
    TReportOptions options;
    options.File = kExamples + "power_with_shunt.orm";
    // Nested and Monte Carlo are both on so that every kind of sheet, landscape ones included, is
    // checked.
    options.Nested = true;
    options.MonteCarlo = true;
    for (const auto& [paper, width, height] :
         {std::tuple{std::optional<TReportPaper>(), 210.0, 297.0}, std::tuple{std::optional(TReportPaper::Letter), 215.9, 279.4}}) {
        options.Paper = paper;
        const auto pages = Pages(options);
        ASSERT_FALSE(pages.empty());
        for (size_t s = 0; s < pages.size(); ++s) {
            const TPreparedPage& page = pages[s];
            // A landscape sheet holds the paper's width in Height, so both orientations are
            // compared against the portrait dimensions.
            EXPECT_DOUBLE_EQ(page.Landscape ? page.Height : page.Width, width) << "sheet " << s + 1;
            EXPECT_DOUBLE_EQ(page.Landscape ? page.Width : page.Height, height) << "sheet " << s + 1;
            for (const auto& field : page.Texts)
                EXPECT_LE(field.Rect.right(), page.Width - 4.9) << "sheet " << s + 1 << ": " << field.Text.toStdString();
        }
    }
}

TEST_F(ReportCommandLine, NoSourcesAppliesToTheNestedReportsToo)
{
    TReportOptions options;
    options.File = kExamples + "power_with_shunt.orm";
    options.Nested = true;
    // At least two cards: the main report's and those of the nested reports.
    EXPECT_GE(SheetsWith(Pages(options), kCardSheet), 2);
    options.Sources = false;
    // Switching sources off removes the cards from the nested reports as well.
    EXPECT_EQ(SheetsWith(Pages(options), kCardSheet), 0);
}

// The Monte Carlo method refuses a coefficient on a nested input: the GUM report is still written, and
// its Monte Carlo page says why the method was not applied.
TEST_F(ReportCommandLine, MonteCarloRefusedLeavesASentenceNotAFailure)
{
    auto nested = CreateCalc("", "N", "V");
    nested->ModelFormula = "c";
    AddTypeB(*nested, *CreateTypeB("V", "", "c", DistUniform, {2, 0.1, 0}, true, 0));
    auto calc = CreateCalc("", "Y", "V");
    calc->ModelFormula = "a+N";
    AddTypeB(*calc, *CreateTypeB("V", "", "a", DistUniform, {10, 0.1, 0}, true, 0));
    AddNested(*calc, *nested);
    // A 2 × 2 matrix with a 0.5 coefficient between the two inputs of Y, one of which is the
    // nested evaluation.
    calc->Correlation = {{1, 0.5}, {0.5, 1}};
    TReportOptions options;
    options.File = Path(u"correlated.orm"_s);
    SaveEvaluationToFile(*calc, options.File);
    options.MonteCarlo = true;
    const auto pages = Pages(options);
    // The GUM report is still complete, with its one budget.
    EXPECT_EQ(SheetsWith(pages, kBudgetSheet), 1);
    EXPECT_EQ(FieldsStartingWith(pages, u"Метод Монте-Карло не застосовано: "_s), 1);
}

TEST_F(ReportCommandLine, RefusesWrongArguments)
{
    const std::string source = kExamples + "thermometer.orm";
    // In order: no arguments; no -o; -o with no value; an unsupported extension; no extension; two
    // sources; a --pareto option; an unknown language; an unknown paper; --customer with no value.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {source},
        {source, "-o"},
        {source, "-o", Path(u"report.txt"_s)},
        {source, "-o", Path(u"report"_s)},
        {source, source, "-o", Path(u"report.pdf"_s)},
        {source, "-o", Path(u"report.pdf"_s), "--pareto"},
        {source, "-o", Path(u"report.pdf"_s), "--lang", "de"},
        {source, "-o", Path(u"report.pdf"_s), "--paper", "A5"},
        {source, "-o", Path(u"report.pdf"_s), "--customer"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(Write(args), ExitUsage) << args.size();
        // Every refusal prints text naming the command.
        EXPECT_NE(Err.str().find("ormeta report"), std::string::npos) << Err.str();
    }
    // None of the refused calls created report.pdf.
    EXPECT_FALSE(QFile::exists(Folder.filePath(u"report.pdf"_s)));
}

TEST_F(ReportCommandLine, FailuresLeaveNoReport)
{
    const std::string pdf = Path(u"report.pdf"_s);
    // The message names the file that could not be read.
    EXPECT_EQ(Write({Path(u"missing.orm"_s), "-o", pdf}), ExitFileUnreadable);
    EXPECT_NE(Err.str().find("missing.orm"), std::string::npos) << Err.str();

    // An evaluation with empty names is saved but cannot be calculated.
    auto unnamed = CreateCalc("", "", "");
    SaveEvaluationToFile(*unnamed, Path(u"unnamed.orm"_s));
    EXPECT_EQ(Write({Path(u"unnamed.orm"_s), "-o", pdf}), ExitNotCalculable);

    const std::string source = kExamples + "thermometer.orm";
    // A template folder that does not exist fails the report, and the message names the template
    // file it needed.
    EXPECT_EQ(Write({source, "-o", pdf}, Folder.filePath(u"no-templates"_s)), ExitNotCalculable);
    EXPECT_NE(Err.str().find("data_report1.fr3"), std::string::npos) << Err.str();
    // None of the three failures above left the PDF behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));

    // Writing into a folder that does not exist fails, and the message names the report file.
    EXPECT_EQ(Write({source, "-o", Path(u"no-folder/report.rtf"_s)}), ExitNotCalculable);
    EXPECT_NE(Err.str().find("report.rtf"), std::string::npos) << Err.str();
}

// The evaluation must never be overwritten by its own report, whatever name leads to it.
TEST_F(ReportCommandLine, RefusesToWriteOverItsOwnEvaluation)
{
    const std::string model = Path(u"model.orm"_s);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kExamples + "thermometer.orm"), QString::fromStdString(model)));
    const QByteArray before = Contents(model);
    // Both links carry report extensions, so only recognising that they lead to the evaluation
    // file can refuse them.
    std::filesystem::create_symlink(model, Path(u"link.pdf"_s));
    std::filesystem::create_hard_link(model, Path(u"hard.rtf"_s));
    // The evaluation's own path is already refused by its extension, before any check of what it
    // leads to.
    EXPECT_EQ(Write({model, "-o", model}), ExitUsage); // not a report's extension in the first place
    for (const std::string& output : {Path(u"link.pdf"_s), Path(u"hard.rtf"_s)}) {
        SCOPED_TRACE(output);
        EXPECT_EQ(Write({model, "-o", output}), ExitUsage);
        // The refusal states that the target is the evaluation file itself.
        EXPECT_NE(Err.str().find("це і є файл оцінювання"), std::string::npos) << Err.str();
    }
    // The evaluation file is byte-for-byte unchanged after all the refused attempts.
    EXPECT_EQ(Contents(model), before);
}

// A link to where the reports go is written through, as saving does, even before its target exists.
TEST_F(ReportCommandLine, WritesThroughALinkToAReportNotYetWritten)
{
    // A relative target is resolved from the link's folder; the link is created before that folder
    // exists, so it dangles at first.
    std::filesystem::create_symlink("reports/latest.pdf", Path(u"report.pdf"_s));
    std::filesystem::create_directory(Path(u"reports"_s));
    EXPECT_EQ(Write({kExamples + "thermometer.orm", "-o", Path(u"report.pdf"_s)}), ExitSuccess) << Err.str();
    // The link survives: the report is written through it, not over it as a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(Path(u"report.pdf"_s)));
    EXPECT_TRUE(Contents(Path(u"reports/latest.pdf"_s)).startsWith("%PDF"));
}

} // namespace

// What a laboratory signs: every text shows in full, broken between words only; every sheet carries
// the page header with its page number and a numeric date; the result is stated in one line.
TEST_F(ReportCommandLine, EveryExampleSheetShowsItsTextsInFullUnderAPageHeader)
{
    // Matches a field that is exactly a dd.mm.yyyy date and nothing more.
    const QRegularExpression date(u"^\\d\\d\\.\\d\\d\\.\\d{4}$"_s);
    for (const char* example : {"thermometer", "power_with_shunt", "photometric_iron"})
        for (bool ukrainian : {true, false}) {
            SCOPED_TRACE(std::string(example) + (ukrainian ? " uk" : " ru"));
            // Set per run; the Ukrainian state is set again at 431 for the final check, after the
            // last run leaves Russian.
            SetCurrentLanguage(ukrainian ? TLanguage::Ukrainian : TLanguage::Russian);
            TReportOptions options;
            options.File = kExamples + example + ".orm";
            options.Nested = true;
            const auto pages = Pages(options);
            for (size_t s = 0; s < pages.size(); ++s) {
                const QString pageLine = ukrainian ? u"Сторінка: %1 із %2"_s : u"Страница: %1 из %2"_s;
                EXPECT_TRUE(SheetHas(pages[s], pageLine.arg(s + 1).arg(pages.size()))) << "sheet " << s + 1;
                // Russian sheets must carry no Ukrainian template texts left untranslated.
                if (!ukrainian) {
                    EXPECT_EQ(FieldsStartingWith({pages[s]}, u"Сторінка"_s), 0) << "sheet " << s + 1;
                    EXPECT_EQ(FieldsStartingWith({pages[s]}, u"Підпис"_s), 0) << "sheet " << s + 1;
                    EXPECT_EQ(FieldsStartingWith({pages[s]}, u"Звіт"_s), 0) << "sheet " << s + 1;
                }
                bool dated = false;
                for (const auto& field : pages[s].Texts) {
                    // At least one field per sheet must be exactly a date.
                    dated = dated || date.match(field.Text).hasMatch();
                    if (field.Rect.height() < 1) // a rule drawn by its frame
                        continue;
                    // The vertical padding is half the horizontal gap on each side.
                    const double gapY = field.Gap / 2;
                    // The text must fit the inner area with line breaks only between words; for
                    // example, a 40 × 6 mm field with a 1 mm gap leaves 38 × 5 mm.
                    EXPECT_TRUE(FitsBetweenWords(field.Text, field.Font, field.Rect.width() - 2 * field.Gap,
                                                 field.Rect.height() - 2 * gapY))
                        << "sheet " << s + 1 << ": " << field.Text.toStdString() << " in " << field.Rect.width() << " x "
                        << field.Rect.height() << " mm";
                }
                EXPECT_TRUE(dated) << "sheet " << s + 1;
            }
        }
    SetCurrentLanguage(TLanguage::Ukrainian);
    TReportOptions options;
    options.File = kExamples + "power_with_shunt.orm";
    // Without Nested, the result statement must be exactly this single field.
    EXPECT_EQ(FieldsStartingWith(Pages(options), u"P = (120.043 ± 0.048) Вт, k = 2.00, p = 0.9545"_s), 1);
}

// The conformity options of calc: --limits adds the conformity page after the evaluation's report and the
// decision under the result statement; --rule alone with no limits stored is refused before any page.
TEST_F(ReportCommandLine, ConformityOptionsAddTheirPage)
{
    TReportOptions options;
    options.File = kExamples + "thermometer.orm";
    options.Sources = false;
    const auto without = Pages(options);
    // The limits are given as numbers; the non-binary rule is chosen explicitly.
    options.Conformity.Limits = TToleranceLimits{37, 37.2};
    options.Conformity.Rule = TDecisionRule::NonBinary;
    const auto with = Pages(options);
    // Exactly one conformity sheet is added, after the evaluation's report.
    ASSERT_EQ(with.size(), without.size() + 1);
    EXPECT_TRUE(SheetHas(with.back(), u"Оцінювання відповідності: t"_s)) << SheetTexts(with.back()).join(u'\n').toStdString();
    EXPECT_EQ(with.back().Images.size(), 1u);
    // The decision appears twice: on the conformity page and under the result statement.
    EXPECT_EQ(FieldsStartingWith(with, u"Відповідає (небінарне правило): p_c = "_s), 2);

    const std::string pdf = Path(u"t.pdf"_s);
    // --rule alone is refused before any page is prepared; with --lang en the message is in
    // English, and no file is written.
    EXPECT_EQ(Write({kExamples + "thermometer.orm", "-o", pdf, "--rule", "guarded", "--lang", "en"}), ExitNotCalculable);
    EXPECT_NE(Err.str().find("Tolerance limits"), std::string::npos) << Err.str();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // The limits with a process distribution are accepted and the report is written.
    EXPECT_EQ(Write({kExamples + "thermometer.orm", "-o", pdf, "--limits", "37,37.2", "--process", "37.1,0.05"}),
              ExitSuccess)
        << Err.str();
}

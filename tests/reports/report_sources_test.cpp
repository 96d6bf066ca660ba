// One path to the report: the records say what the budget tab says, and the report the window makes
// is the report `ormeta report` makes.
#include "app/report_command.h"
#include "files/evaluation_file.h"
#include "report_test_support.h"
#include "reports/report_sources.h"
#include "text/language.h"
#include "text/number_format.h"
#include "text/settings.h"
#include "qt/text_convert.h"
#include "ui/main/TMainForm.h"
#include "ui/main/print_report.h"
#include "ui/main/budget_grid.h"
#include "ui/main/budget_tab.h"
#include "ui/main/labeled_edit.h"

#include <QLabel>

#include <sstream>

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// For each of three languages and three example evaluations, the form computes the evaluation and
// the summary texts built from the same shown evaluation are checked against the controls of the
// budget tab.
TEST(ReportSources, RecordsGiveTheTextsTheBudgetTabShows)
{
    // The settings file is placed in a temporary folder, so any settings written during the test
    // go there, and QTemporaryDir removes it when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SetSettingsFilePath(folder.filePath(QStringLiteral("ormeta.INI")).toStdString());
    // Decimal separators are global state. A comma decimal with space grouping makes any
    // formatting that ignores the regional separators show up as a text mismatch. The end of the
    // test sets them back to point and comma.
    SetRegionalSeparators({",", " "});
    // Holds the message boxes shown during the test, so a failed calculation prints what the
    // program reported.
    MessageRecorder recorder;
    // Normal, Student with infinite degrees of freedom, Student with finite ones; comma separators.
    for (const TLanguage language : {TLanguage::Ukrainian, TLanguage::Russian, TLanguage::English})
        for (const char* example : {"thermometer", "power_with_shunt", "photometric_iron"}) {
            SetCurrentLanguage(language);
            TMainForm form;
            form.LoadEvaluationTree(LoadEvaluationFromFile(ORMETA_SOURCE_DIR "/examples/" + std::string(example) + ".orm"));
            // Runs the calculation in silent mode. Whether it succeeded is judged only through
            // ResultsReady, and the recorded messages are printed with the failing example.
            form.N12Click(TMainForm::TCalcMode::Silent);
            ASSERT_TRUE(form.ResultsReady) << example << recorder.Messages.join(u'\n').toStdString();
            const TOrmetaCalc& calc = form.ShownEvaluation();
            // The input is the evaluation the form itself shows, so any difference below comes
            // from how each side formats its texts, not from different data.
            const TReportSources sources = ReportSourcesOf(calc, true, false);
            const TSummaryTexts& texts = sources.Summary;
            const TBudgetTab& budget = *form.TabSheet3;
            EXPECT_EQ(ToQt(texts.StdUncertainty), budget.LabeledEdit10->text()) << example;
            EXPECT_EQ(ToQt(texts.CoverageFactor), budget.LabeledEdit9->text()) << example;
            EXPECT_EQ(ToQt(texts.ExpandedUncertainty), budget.LabeledEdit11->text()) << example;
            EXPECT_EQ(ToQt(texts.RelativeStd), budget.LabeledEdit17->text()) << example;
            EXPECT_EQ(ToQt(texts.RelativeExpanded), budget.LabeledEdit18->text()) << example;
            EXPECT_EQ(ToQt(texts.CoverageExplanation), budget.Label12->text()) << example;
            // The confidence level is compared as parsed numbers, not as text, so only the value
            // has to agree, not the way it is written.
            EXPECT_EQ(ParseNumber(texts.ConfidenceLevel), ParseNumber(ToStd(budget.LabeledEdit8->text()))) << example;
            // The degrees-of-freedom edit must be visible exactly when the texts hold a value. An
            // ASSERT stops the pass on a mismatch, and the text is compared only when a value
            // exists.
            ASSERT_EQ(texts.ResultDof.has_value(), !budget.LabeledEdit15->isHidden()) << example;
            if (texts.ResultDof) {
                EXPECT_EQ(ToQt(*texts.ResultDof), budget.LabeledEdit15->text()) << example;
            }
            // The result value is read from column 1 of the last row of the grid.
            const int last = budget.StringGrid3->rowCount() - 1;
            EXPECT_EQ(ToQt(texts.ResultValue), budget.StringGrid3->CellText(last, 1)) << example;
            // EXPECT_EQ compares the two totals with no tolerance.
            EXPECT_EQ(sources.TotalContribution, form.TotalContribution) << example;
        }
    // Puts back the language and separators changed at the start of this test.
    SetCurrentLanguage(TLanguage::Ukrainian);
    SetRegionalSeparators({".", ","});
}

// For every language and example, the report is built once through the command-line path and once
// from the window, and the two are compared sheet by sheet, text by text.
TEST(ReportSources, TheWindowAndTheCommandLineMakeTheSameReport)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SetSettingsFilePath(folder.filePath(QStringLiteral("ormeta.INI")).toStdString());
    SetRegionalSeparators({".", ","});
    // Templates are read from the build tree's src folder, for both the command and the window.
    const QString templates = QStringLiteral(ORMETA_BINARY_DIR "/src");
    MessageRecorder recorder;
    for (const TLanguage language : {TLanguage::Ukrainian, TLanguage::Russian, TLanguage::English})
        for (const char* example : {"thermometer", "power_with_shunt", "photometric_iron"}) {
            SetCurrentLanguage(language);
            const std::string file = ORMETA_SOURCE_DIR "/examples/" + std::string(example) + ".orm";
            TReportOptions options;
            options.File = file;
            options.Nested = true;
            std::ostringstream err;
            TReport fromCommand;
            // The command path must return ExitSuccess. Anything it wrote to its error stream is
            // printed on failure.
            ASSERT_EQ(PrepareCommandReport(options, templates, fromCommand, err), ExitSuccess) << err.str();

            TMainForm form;
            form.LoadEvaluationTree(LoadEvaluationFromFile(file));
            form.N12Click(TMainForm::TCalcMode::Silent);
            ASSERT_TRUE(form.ResultsReady) << example << recorder.Messages.join(u'\n').toStdString();
            TReportRequest request;
            // The window request asks for exactly the parts in the command's options, so both
            // sides lay out the same parts.
            request.Parts = {options.Sources, options.Nested, options.Pareto};
            // A point, matching the separators set at the start of this test.
            request.DecimalSeparator = '.';
            TReport fromWindow;
            ASSERT_TRUE(PrepareShownReport(form, request, templates, fromWindow)) << recorder.Messages.join(u'\n').toStdString();

            const auto& expected = fromCommand.PreparedPages();
            const auto& pages = fromWindow.PreparedPages();
            // Page counts are asserted first, so the loop below only indexes sheets that both
            // reports have.
            ASSERT_EQ(pages.size(), expected.size()) << example;
            // Sheets are compared as ordered lists of their texts. The failure message counts
            // pages from one.
            for (size_t page = 0; page < pages.size(); ++page)
                EXPECT_EQ(SheetTexts(pages[page]), SheetTexts(expected[page])) << example << ", page " << page + 1;
            // The window still shows the evaluation and the results it showed.
            EXPECT_EQ(form.CurrentEvaluation, 0);
            EXPECT_TRUE(form.ResultsReady);
        }
    // Only the language needs putting back, since the separators were never changed from point and
    // comma.
    SetCurrentLanguage(TLanguage::Ukrainian);
}

} // namespace

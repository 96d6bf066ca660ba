/*
 * Builds the report of the evaluation shown in the main window from what its tabs display at that
 * moment, and previews it. SummaryOf reads the model and budget tabs, SourcesOfShown packs those
 * texts with the typeset formula, the correlation page and the laboratory details, and NM5Click
 * prepares the main template. It then optionally appends a Monte Carlo page and, for each nested
 * evaluation found in the list, switches the window to it, recalculates it and appends its report.
 * The nested pass changes what the window shows, so the starting row and the chosen input are put
 * back afterwards.
 */
#include "reports/report_command.h"

#include "reports/TPrintForm.h"
#include "reports/engine/TReportPreview.h"
#include "reports/montecarlo/monte_carlo_page.h"
#include "reports/pareto/TParetoForm.h"
#include "reports/report_formula.h"
#include "reports/report_preparation.h"
#include "reports/report_sources.h"
#include "ui/common/program_folder.h"
#include "ui/common/text_convert.h"
#include "ui/main/TMainForm.h"
#include "ui/main/budget_tab.h"
#include "ui/main/input_editor.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/model_tab.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

// The texts of the budget tab as they stand.
TSummaryTexts SummaryOf(const TMainForm& form)
{
    const TBudgetTab& budget = *form.TabSheet3;
    TSummaryTexts texts;
    texts.Description = ToStd(form.TabSheet1->Memo1->toPlainText());
    texts.ModelDescription = ToStd(form.TabSheet1->Memo3->toPlainText());
    texts.OutputName = ToStd(form.TabSheet1->Edit3->text());
    // The result sits in the grid's last row, value in column 1: with 5 rows it is read from row
    // 4, and an empty grid gives an empty ResultValue.
    const int lastRow = budget.StringGrid3->rowCount() - 1;
    const QTableWidgetItem* result = lastRow >= 0 ? budget.StringGrid3->item(lastRow, 1) : nullptr;
    texts.ResultValue = result ? ToStd(result->text()) : std::string();
    texts.StdUncertainty = ToStd(budget.LabeledEdit10->text());
    texts.CoverageFactor = ToStd(budget.LabeledEdit9->text());
    texts.ExpandedUncertainty = ToStd(budget.LabeledEdit11->text());
    texts.RelativeStd = ToStd(budget.LabeledEdit17->text());
    texts.RelativeExpanded = ToStd(budget.LabeledEdit18->text());
    texts.ConfidenceLevel = ToStd(budget.LabeledEdit8->text());
    texts.CoverageExplanation = ToStd(budget.Label12->text());
    texts.ResultStatement = ToStd(budget.ResultStatementEdit->text());
    // Degrees of freedom are taken only while their edit is visible; otherwise ResultDof keeps its
    // default.
    if (!budget.LabeledEdit15->isHidden())
        texts.ResultDof = ToStd(budget.LabeledEdit15->text());
    return texts;
}

// The shown evaluation as the window shows it: the model and the budget tab as they stand.
TReportSources SourcesOfShown(TMainForm& form, bool noNestedDetail, QImage pareto, const TLaboratoryDetails& laboratory)
{
    TReportSources sources;
    // Calc points at the window's current evaluation, so these sources describe whatever is shown
    // when this is called, the nested one after a switch.
    sources.Calc = &form.ShownEvaluation();
    sources.TotalContribution = form.TotalContribution;
    sources.Summary = SummaryOf(form);
    sources.FormulaText = ToStd(form.TabSheet1->Edit4->text());
    sources.NoNestedDetail = noNestedDetail;
    sources.Formula =
        ReportFormulaDrawing(form.TabSheet1->Edit3->text(), form.TabSheet1->Edit4->text(), sources.Calc->OutputUnit);
    sources.Pareto = std::move(pareto);
    sources.Correlation = CorrelationPageOf(*form.StringGrid2);
    sources.CalibrationGrid = CalibrationTexts;
    sources.Laboratory = laboratory;
    return sources;
}

// Shows row of the evaluation list; the switch runs as for a click.
void ShowEvaluation(TMainForm& form, int row)
{
    // Setting the row that is already current changes nothing and emits no signal, so the click
    // handler is called directly to switch all the same.
    if (form.ListBox1->currentRow() != row)
        form.ListBox1->setCurrentRow(row); // the list's signal performs the switch
    else
        form.ListBox1Click();
}

// The first list row whose text matches outputName ignoring case, or -1 when none does; the caller
// skips such a nested evaluation.
int RowOf(const TMainForm& form, const std::string& outputName)
{
    const QString name = ToQt(outputName);
    for (int row = 0; row < form.ListBox1->count(); ++row)
        if (form.ListBox1->item(row)->text().compare(name, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

} // namespace

void NM5Click(TMainForm& form, TPrintForm& options, TParetoForm& pareto)
{
    // A copy: the switches to nested evaluations below must not touch the result printed.
    const TMonteCarloResult* monteCarloShown = form.ResultsReady ? form.MonteCarloResultOfShown() : nullptr;
    const std::optional<TMonteCarloResult> monteCarlo =
        monteCarloShown ? std::optional<TMonteCarloResult>(*monteCarloShown) : std::nullopt;
    // Ask is told whether a Monte Carlo result exists so it can offer that page; a cancelled
    // dialog or missing results produce no report.
    if (!form.ResultsReady || !options.Ask(monteCarlo.has_value()))
        return;
    const TReportParts parts{options.cSources->isChecked(), options.cIncl->isChecked(), options.cPareto->isChecked()};
    // The row and the input are saved before the nested switches overwrite them.
    const int start = form.ListBox1->currentRow();
    const QString selectedInput = form.TabSheet2->NameBoxText();
    TOrmetaCalc& evaluation = form.ShownEvaluation();
    const QString folder = ProgramDataFolder();

    TReport report(&form);
    const TLaboratoryDetails laboratory = options.Details();
    const TReportSources main = SourcesOfShown(form, !parts.Nested, pareto.ChartImage(), laboratory);
    // Once a step fails, usable stays false and every later step, including the preview, is
    // skipped.
    bool usable = PrepareEvaluationReport(report, folder, main, parts);
    if (usable && monteCarlo && options.cMonteCarlo->isChecked())
        usable = AppendMonteCarloPage(report, folder, evaluation.OutputName, evaluation.OutputUnit, *monteCarlo);
    for (size_t i = 0; usable && parts.Nested && i < evaluation.Nested.size(); ++i) {
        const int row = RowOf(form, evaluation.Nested[i]->OutputName);
        if (row < 0)
            continue;
        ShowEvaluation(form, row);
        form.N12Click(TMainForm::TCalcMode::Silent); // a failure is reported; the record's results are printed
        // The index i goes with each appended report so that only the first one carries the
        // heading of the nested part.
        usable = AppendNestedReport(report, folder, SourcesOfShown(form, true, QImage(), laboratory), i);
    }
    // The start row is shown again even after a failure, so the window does not stay on a nested
    // evaluation.
    ShowEvaluation(form, start);
    if (usable) {
        TReportPreview preview(report.PreparedPages(), &form);
        preview.exec();
    }
    // The switches emptied the inputs tab; the input chosen before the report is shown again.
    form.TabSheet2->SetNameBoxText(selectedInput);
    form.TabSheet2->ComboBox2Change();
}

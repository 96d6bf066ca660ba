/*
 * Runs the report command. NM5Click asks the options form, saves the chosen details in the main
 * evaluation's record, and builds a TReportRequest from the check boxes. PrepareShownReport then
 * stores the shown tree into its record and prepares the pages from the program data folder, and a
 * modal preview shows them.
 */
#include "ui/main/print_report.h"

#include "qt/message_box.h"
#include "qt/program_folder.h"
#include "reports/TPrintForm.h"
#include "reports/engine/TReportPreview.h"
#include "reports/engine/report.h"
#include "ui/common/decimal_separator.h"
#include "ui/main/TMainForm.h"

#include <QCheckBox>

bool PrepareShownReport(TMainForm& form, const TReportRequest& request, const QString& folder, TReport& report)
{
    try {
        // If storing fails, the error text is shown and false stops the command before any
        // template is read.
        form.StoredTree(); // the model and the coefficients as they stand, into the record
    }
    catch (const std::exception& error) {
        ShowMessage(&form, QString::fromUtf8(error.what()));
        return false;
    }
    return PrepareTreeReport(report, folder, form.ShownEvaluation(), request);
}

void NM5Click(TMainForm& form, TPrintForm& options)
{
    // Nothing happens until the results are ready.
    if (!form.ResultsReady)
        return;
    const TMonteCarloResult* monteCarlo = form.MonteCarloResultOfShown();
    // The details belong to the evaluation of the file, the main one, whichever evaluation is reported.
    TReportDetails& kept = form.Evaluations.front()->Report;
    // Whether a Monte Carlo result exists is passed so the form knows if that page can be offered.
    if (!options.Ask(monteCarlo != nullptr, kept))
        return;
    // The kept details change only after the form is accepted.
    kept = ReportDetailsOf(options.Details());
    TReportRequest request;
    request.Parts = {options.cSources->isChecked(), options.cIncl->isChecked(), options.cPareto->isChecked()};
    request.Laboratory = options.Details();
    request.Paper = options.Paper();
    request.MonteCarloPage = options.cMonteCarlo->isChecked();
    // Without a Monte Carlo result, request.MonteCarlo keeps its default.
    if (monteCarlo)
        request.MonteCarlo = *monteCarlo;
    request.DecimalSeparator = FormulaDecimalSeparator();
    TReport report(&form);
    // The preview opens only when preparation reports success.
    if (PrepareShownReport(form, request, ProgramDataFolder(), report)) {
        TReportPreview preview(report.PreparedPages(), &form);
        preview.exec();
    }
}

#pragma once
// The one way to the report of an evaluation, for the window and the command line alike: made from
// the evaluation record and its calculation (stored entries, results, the print options, the
// laboratory's and the report's details), never from what a window shows.
#include "montecarlo/monte_carlo.h"
#include "reports/report_preparation.h"
#include "text/laboratory_details.h"
#include "text/report_paper.h"

#include <QString>

#include <optional>

struct TReportRequest {
    TReportParts Parts;
    TLaboratoryDetails Laboratory;
    // The Monte Carlo page: printed with the result given, or with a run of its own when none is given.
    bool MonteCarloPage = false;
    std::optional<TMonteCarloResult> MonteCarlo;
    TReportPaper Paper = TReportPaper::A4;
    // The decimal separator of number literals in the formulas of the evaluations calculated here.
    char DecimalSeparator = '.';
};

// Prepares, in place of any pages prepared before, the report of calc (calculated already) from the
// templates in folder. With Parts.Nested, each direct child is calculated again on a copy, at the level
// and method a switch to it shows (0.9545, automatic), and its report appended; a failed calculation
// is shown and that child printed with the results its record holds. False when a template is
// missing or damaged or the engine stopped (each shown through ShowMessage over the report's window).
bool PrepareTreeReport(TReport& report, const QString& folder, const TOrmetaCalc& calc, const TReportRequest& request);

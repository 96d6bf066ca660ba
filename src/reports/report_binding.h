#pragma once
// Ties a loaded report template to one evaluation: the fields filled once per report, the data sets
// of the cards, observation and budget rows, the two cross tabs, the pictures and the variables.
//
// The report command, per evaluation reported:
//   report.LoadFromFile(folder + "data_report1.fr3");
//   TranslateReportTexts(report);                     // before binding, which writes over some fixed texts
//   BindEvaluationReport(report, sources);            // sources live until Prepare returns
//   SetReportPages(report, calc, cSources, cPareto);
//   report.Prepare(appending);
#include "reports/engine/report.h"
#include "reports/feeds/correlation_page.h"
#include "reports/feeds/report_feeds.h"

#include <QString>

#include <functional>
#include <vector>

struct TReportSources {
    const TOrmetaCalc* Calc = nullptr; // the evaluation reported
    double TotalContribution = 0;
    TSummaryTexts Summary;
    std::string FormulaText; // the right-hand side of the model as typed
    bool NoNestedDetail = true;
    std::shared_ptr<const TReportDrawing> Formula; // the typeset model
    std::shared_ptr<const TReportDrawing> Pareto;  // the Pareto chart; none leaves the picture empty
    TCorrelationPage Correlation;                  // what the correlation page prints of the grid as shown
    TLaboratoryDetails Laboratory;
    TWarnings Warnings; // printed under the budget
    // The calibration-data grid of a calibration input as the input editor shows it.
    std::function<TTextGrid(const TOrmetaTypeG&)> CalibrationGrid;
};

// Writes the summary fields and pictures now and binds the data sets, cross tabs and variables.
// Type A and Type B inputs that IsPrintedSource rejects get no card at all. A field the template
// lacks throws std::runtime_error naming it (while preparing, the engine reports it).
void BindEvaluationReport(TReport& report, const TReportSources& sources);

// The page headers of a loaded template, translated: the laboratory in the place lines, the report's
// number before every page number; and the variables of the template.
void BindPageHeaders(TReport& report, const TLaboratoryDetails& laboratory);

// Hides the card pages of the kinds of input the evaluation lacks, the card pages unless
// printSources, and the Pareto page unless printPareto.
void SetReportPages(TReport& report, const TOrmetaCalc& calc, bool printSources, bool printPareto);

// Replaces the template's Ukrainian fixed texts by those of the current language; a text written
// before would be lost.
void TranslateReportTexts(TReport& report);

#pragma once
// What a report of one evaluation is made of, drawn from the records alone, so that a report can be
// made without the main window (the command line) as well as from it.
#include "reports/report_binding.h"

// The correlation page of the evaluation's own matrix, whose missing coefficients are 0.
TCorrelationPage CorrelationPageOf(const TOrmetaCalc& calc);
// The calibration data of an input: one row per standard, its reference value, then its readings.
TTextGrid CalibrationTexts(const TOrmetaTypeG& input);

// The texts the budget tab shows for a calculated evaluation.
TSummaryTexts SummaryTextsOf(const TOrmetaCalc& calc);

// Everything the report of a calculated evaluation needs but the laboratory's details; the Pareto chart
// only when pareto.
TReportSources ReportSourcesOf(const TOrmetaCalc& calc, bool noNestedDetail, bool pareto);

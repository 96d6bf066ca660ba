#pragma once
// What a report of one evaluation is made of, drawn from the records alone, so that a report can be
// made without the main window (the command line) as well as from it.
#include "reports/report_binding.h"

class TCorrelationGrid;

// The correlation page of the grid the correlation tab shows, or of the evaluation's own matrix, whose
// missing coefficients are 0: both print the same for the same coefficients.
TCorrelationPage CorrelationPageOf(const TCorrelationGrid& grid);
TCorrelationPage CorrelationPageOf(const TOrmetaCalc& calc);
// The calibration data of an input: one row per standard, its reference value, then its readings.
TTextGrid CalibrationTexts(const TOrmetaTypeG& input);

// The texts the budget tab shows for a calculated evaluation.
TSummaryTexts SummaryTextsOf(const TOrmetaCalc& calc);

// Everything the report of a calculated evaluation needs; pareto may be empty.
TReportSources ReportSourcesOf(const TOrmetaCalc& calc, bool noNestedDetail, QImage pareto);

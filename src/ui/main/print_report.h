#pragma once
// The report command ("Друк звіту...", Ctrl+P): asks which parts to print, stores the shown
// evaluation's entries into its record and hands the record to the report, which is made from the
// records alone, then shows the preview. What the window shows stays as it was. Does nothing until a
// calculation has filled the budget. A missing or damaged template is reported by name and no report
// is shown.
#include "reports/tree_report.h"

class TMainForm;
class TPrintForm;
class TReport;

void NM5Click(TMainForm& form, TPrintForm& options);

// The report of the shown evaluation as the command prepares it from the templates in folder, without
// asking or showing anything.
bool PrepareShownReport(TMainForm& form, const TReportRequest& request, const QString& folder, TReport& report);

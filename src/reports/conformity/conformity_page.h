#pragma once
// The conformity page of the report, from its own template "data_report_conf.fr3" beside the program,
// appended after the report of an evaluation whose record holds tolerance limits: the rule in words, the
// limits and risks, the picture as vector graphics and the decision, in the language of the moment.
#include "model/records.h"
#include "text/laboratory_details.h"

#include <QString>

class TReport;

inline constexpr char kConformityTemplate[] = "data_report_conf.fr3";

// calc is calculated and holds settings. Settings that admit no assessment of its result print why, in
// place of the picture and the decision. False when the template is missing or damaged (shown through
// ShowMessage; no page is appended).
bool AppendConformityPage(TReport& report, const QString& folder, const TOrmetaCalc& calc,
                          const TLaboratoryDetails& laboratory);

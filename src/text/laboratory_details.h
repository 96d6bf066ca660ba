#pragma once
// The laboratory's details and those of the report printed on its reports, kept in the "Laboratory"
// section of the settings file as the last used.
#include "model/report_details.h"

#include <string>

struct TLaboratoryDetails {
    std::string Name;
    std::string Address;
    std::string ReportNumber;
    std::string Customer;
    std::string Item; // the item measured or calibrated
    std::string Operator;
    std::string Approver;
    std::string MeasuredDate; // as typed: the date of the measurement
    std::string IssuedDate;   // the date of issue of the report
    std::string Conditions;   // environmental conditions of the measurement
    std::string Remarks;
};

// details with each of the report's own details that is given in place of its last used one.
TLaboratoryDetails WithReportDetails(TLaboratoryDetails details, const TReportDetails& report);
// The report's own part of details, to be kept with the evaluation.
TReportDetails ReportDetailsOf(const TLaboratoryDetails& details);

// Missing keys read as empty texts.
TLaboratoryDetails ReadLaboratoryDetails();
// False when the settings file could not be written.
bool WriteLaboratoryDetails(const TLaboratoryDetails& details);

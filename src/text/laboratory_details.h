#pragma once
// The laboratory's details and those of the report printed on its reports, kept in the "Laboratory"
// section of the settings file as the last used.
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

// Missing keys read as empty texts.
TLaboratoryDetails ReadLaboratoryDetails();
// False when the settings file could not be written.
bool WriteLaboratoryDetails(const TLaboratoryDetails& details);

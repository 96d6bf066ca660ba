#pragma once
// The laboratory's details printed on its reports, kept in the "Laboratory" section of the settings file.
#include <string>

struct TLaboratoryDetails {
    std::string Name;
    std::string Address;
    std::string ReportNumber;
    std::string Customer;
    std::string Item; // the item measured or calibrated
    std::string Operator;
    std::string Approver;
};

// Missing keys read as empty texts.
TLaboratoryDetails ReadLaboratoryDetails();
// False when the settings file could not be written.
bool WriteLaboratoryDetails(const TLaboratoryDetails& details);

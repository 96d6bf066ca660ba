#pragma once
// The details of one report of an evaluation (its number, customer, item, dates, conditions, remarks):
// kept with the evaluation where its file format can hold them.
#include <string>

struct TReportDetails {
    std::string Number;
    std::string Customer;
    std::string Item; // the item measured or calibrated
    std::string MeasuredDate;
    std::string IssuedDate;
    std::string Conditions; // environmental conditions of the measurement
    std::string Remarks;

    bool operator==(const TReportDetails&) const = default;
};

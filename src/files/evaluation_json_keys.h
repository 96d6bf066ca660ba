#pragma once
// The kinds of input and curve, and the report's details, as the text format names them.
#include "model/report_details.h"

#include <array>
#include <string>
#include <utility>

inline constexpr const char* KindObservations = "observations";
inline constexpr const char* KindPriorSd = "prior-sd";
inline constexpr const char* KindColonyCount = "colony-count";
inline constexpr const char* KindTypeB = "type-b";
inline constexpr const char* KindCalibration = "calibration";
inline constexpr const char* KindEvaluation = "evaluation";
inline constexpr const char* CurveLine = "line";
inline constexpr const char* CurveQuadratic = "quadratic";

// The members of the "report" object.
inline constexpr std::array<std::pair<const char*, std::string TReportDetails::*>, 7> ReportDetailKeys = {{
    {"number", &TReportDetails::Number},
    {"customer", &TReportDetails::Customer},
    {"item", &TReportDetails::Item},
    {"measured", &TReportDetails::MeasuredDate},
    {"issued", &TReportDetails::IssuedDate},
    {"conditions", &TReportDetails::Conditions},
    {"remarks", &TReportDetails::Remarks},
}};

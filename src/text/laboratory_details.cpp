/*
 * Moves laboratory and report details between the settings file and their structs through tables
 * of member pointers, so each field's key and place are named once. kKeys drives both reading and
 * writing; kReportMembers maps the report's own seven details onto the laboratory struct.
 */
#include "text/laboratory_details.h"

#include "text/settings.h"

#include <array>
#include <utility>

namespace {

constexpr char kSection[] = "Laboratory";

// Key and member of every detail, in the order of the settings file.
using TDetailMember = std::string TLaboratoryDetails::*;
// ReadLaboratoryDetails reads values[i] for kKeys[i], so the values must come back in the order of
// the keys given.
constexpr std::array<std::pair<const char*, TDetailMember>, 11> kKeys = {{
    {"Name", &TLaboratoryDetails::Name},
    {"Address", &TLaboratoryDetails::Address},
    {"ReportNumber", &TLaboratoryDetails::ReportNumber},
    {"Customer", &TLaboratoryDetails::Customer},
    {"Item", &TLaboratoryDetails::Item},
    {"Operator", &TLaboratoryDetails::Operator},
    {"Approver", &TLaboratoryDetails::Approver},
    {"MeasuredDate", &TLaboratoryDetails::MeasuredDate},
    {"IssuedDate", &TLaboratoryDetails::IssuedDate},
    {"Conditions", &TLaboratoryDetails::Conditions},
    {"Remarks", &TLaboratoryDetails::Remarks},
}};

// The report's own details among the laboratory's.
using TReportMember = std::string TReportDetails::*;
// Name, Address, Operator and Approver are the laboratory's alone and never come from a report.
constexpr std::array<std::pair<TReportMember, TDetailMember>, 7> kReportMembers = {{
    {&TReportDetails::Number, &TLaboratoryDetails::ReportNumber},
    {&TReportDetails::Customer, &TLaboratoryDetails::Customer},
    {&TReportDetails::Item, &TLaboratoryDetails::Item},
    {&TReportDetails::MeasuredDate, &TLaboratoryDetails::MeasuredDate},
    {&TReportDetails::IssuedDate, &TLaboratoryDetails::IssuedDate},
    {&TReportDetails::Conditions, &TLaboratoryDetails::Conditions},
    {&TReportDetails::Remarks, &TLaboratoryDetails::Remarks},
}};

} // namespace

// An empty report field keeps the last used value: a Customer given replaces the stored one, while
// an empty Number leaves ReportNumber as it was.
TLaboratoryDetails WithReportDetails(TLaboratoryDetails details, const TReportDetails& report)
{
    for (const auto& [own, laboratory] : kReportMembers)
        if (!(report.*own).empty())
            details.*laboratory = report.*own;
    return details;
}

TReportDetails ReportDetailsOf(const TLaboratoryDetails& details)
{
    TReportDetails report;
    // All seven are copied, empty ones included.
    for (const auto& [own, laboratory] : kReportMembers)
        report.*own = details.*laboratory;
    return report;
}

TLaboratoryDetails ReadLaboratoryDetails()
{
    std::vector<std::string> keys;
    for (const auto& [key, member] : kKeys)
        keys.emplace_back(key);
    std::vector<std::string> values = ReadSettingStrings(kSection, keys);
    TLaboratoryDetails details;
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        details.*kKeys[i].second = std::move(values[i]);
    return details;
}

bool WriteLaboratoryDetails(const TLaboratoryDetails& details)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [key, member] : kKeys)
        pairs.emplace_back(key, details.*member);
    return WriteSettingStrings(kSection, pairs);
}

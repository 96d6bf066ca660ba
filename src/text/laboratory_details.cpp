#include "text/laboratory_details.h"

#include "text/settings.h"

#include <array>
#include <utility>

namespace {

constexpr char kSection[] = "Laboratory";

// Key and member of every detail, in the order of the settings file.
using TDetailMember = std::string TLaboratoryDetails::*;
constexpr std::array<std::pair<const char*, TDetailMember>, 7> kKeys = {{
    {"Name", &TLaboratoryDetails::Name},
    {"Address", &TLaboratoryDetails::Address},
    {"ReportNumber", &TLaboratoryDetails::ReportNumber},
    {"Customer", &TLaboratoryDetails::Customer},
    {"Item", &TLaboratoryDetails::Item},
    {"Operator", &TLaboratoryDetails::Operator},
    {"Approver", &TLaboratoryDetails::Approver},
}};

} // namespace

TLaboratoryDetails ReadLaboratoryDetails()
{
    TLaboratoryDetails details;
    for (const auto& [key, member] : kKeys)
        details.*member = ReadSettingString(kSection, key, "");
    return details;
}

bool WriteLaboratoryDetails(const TLaboratoryDetails& details)
{
    bool written = true;
    for (const auto& [key, member] : kKeys)
        written = WriteSettingString(kSection, key, details.*member) && written;
    return written;
}

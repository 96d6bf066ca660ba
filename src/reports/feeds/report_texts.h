#pragma once
// The report's variables and the Russian and English texts that replace the template's Ukrainian fixed texts.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The fields of the page headers of all templates (a template holds those of its pages). The place
// lines take the laboratory's name and address once set; the page lines the report's number.
inline constexpr std::array<const char*, 9> kPlaceLineFields = {"Memo291", "Memo14",  "Memo89",  "Memo119", "Memo541",
                                                                "Memo611", "Memo391", "Memo701", "Memo801"};
// The titles of the page headers but the first page's (Memo28), which the Russian report words apart.
inline constexpr std::array<const char*, 8> kHeaderTitleFields = {"Memo183", "Memo94",  "Memo198", "Memo53",
                                                                  "Memo600", "Memo20",  "Memo700", "Memo800"};
inline constexpr std::array<const char*, 10> kPageLineFields = {"Memo11",  "Memo351", "Memo16",  "Memo91",  "Memo121",
                                                                "Memo56",  "Memo631", "Memo49",  "Memo702", "Memo802"};
inline constexpr std::array<const char*, 10> kSignatureFields = {"Memo10",  "Memo341", "Memo157", "Memo90",  "Memo220",
                                                                 "Memo55",  "Memo621", "Memo48",  "Memo704", "Memo804"};

// Value of a template variable ("Title", "Sign", "Page_R", "Page_F", "Aut") in the language of the
// moment; names are compared exactly; any other name has no value.
std::optional<std::string> ReportVariableValue(const std::string& name);

// Field name and its Russian text, for every fixed text of the templates that has one.
const std::vector<std::pair<std::string, std::string>>& RussianReportTexts();
// Field name and its English text, for every fixed text of the templates: an English report holds
// no Ukrainian words but the evaluation's own texts.
const std::vector<std::pair<std::string, std::string>>& EnglishReportTexts();
// The texts of the current language; none for Ukrainian, the language of the templates.
const std::vector<std::pair<std::string, std::string>>& ReportTextsOfLanguage();

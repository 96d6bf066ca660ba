#pragma once
// The report's variables and the Russian and English texts that replace the template's Ukrainian fixed texts.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The place lines of the page headers of both templates (a template holds those of its pages): the
// laboratory's name and address once set.
inline constexpr std::array<const char*, 8> kPlaceLineFields = {"Memo291", "Memo14",  "Memo89",  "Memo119",
                                                                "Memo541", "Memo611", "Memo391", "Memo701"};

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

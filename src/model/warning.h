#pragma once
// A warning that does not stop a result (old grouping of a formula, linearisation, too few trials,
// units). Every output shows the same list: calc --json, standard error, the window and the report.
#include <string>
#include <string_view>
#include <vector>

struct TWarning {
    std::string Code;       // "grouping", "linearisation", "mc-trials", "units"
    std::string Evaluation; // the output name of the evaluation it concerns
    // The text in each language; Text() picks the one of the moment, as every message does.
    std::string Ukrainian;
    std::string Russian;
    std::string English;

    std::string Text() const;
};

using TWarnings = std::vector<TWarning>;

// "попередження: " (in the language of the moment) and the text: one line of a list of warnings.
std::string WarningLine(const TWarning& warning);

// Replaces the warnings of one code by fresh ones, keeping the others in their order: each step that
// produces a code (the reader, the calculation) owns it and says it anew at every run.
void ReplaceWarnings(TWarnings& list, std::string_view code, const TWarnings& fresh);

/*
 * Turns a conformity assessment of a calculated result into an exit status, text lines or a JSON
 * object. AssessCalculatedConformity runs AssessConformity on the GUM result of a calculation,
 * adding Monte Carlo trial counts when there are any. It writes a failure to err instead of
 * throwing. PrintConformityText and ConformityJson then render the setup with the result it filled
 * in.
 */
#include "app/conformity_output.h"

#include "app/command_options.h"
#include "conformity/conformity_lines.h"
#include "conformity/conformity_texts.h"

#include <cmath>
#include <ostream>

namespace {

// JSON has no infinity: a side without a limit is null.
nlohmann::json BoundJson(double value)
{
    return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(nullptr);
}

nlohmann::json OptionalJson(const std::optional<double>& value)
{
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

void PrintLine(const std::string& label, const std::string& value, std::ostream& out)
{
    out << label << ": " << value << '\n';
}

} // namespace

int AssessCalculatedConformity(const TConformitySetup& setup, const TOrmetaCalc& calc,
                               const std::optional<TMonteCarloResult>& monteCarlo, std::ostream& err,
                               std::optional<TConformityResult>& result)
{
    std::optional<TTrialsWithin> trials;
    if (monteCarlo)
        trials = TTrialsWithin{monteCarlo->TrialsWithin, monteCarlo->Trials - monteCarlo->FailedTrials};
    try {
        result = AssessConformity(setup, GumResultOf(calc), trials);
    }
    catch (const EConformity& failure) {
        // On failure result is not assigned, so it keeps whatever it held before the call.
        err << failure.what() << '\n';
        return ExitNotCalculable;
    }
    return ExitSuccess;
}

void PrintConformityText(const TConformitySetup& setup, const TConformityResult& result, const std::string& unit,
                         std::ostream& out)
{
    out << '\n' << ConformityTitle() << '\n';
    for (const auto& [label, value] : ConformityLines(setup, result, unit))
        PrintLine(label, value, out);
    out << ConformityStatement(setup.Rule, result) << '\n';
}

nlohmann::json ConformityJson(const TConformitySetup& setup, const TConformityResult& result)
{
    // The limits come from the setup and the rest from the result; an open side of the acceptance
    // interval is infinite, which BoundJson writes as null.
    nlohmann::json json = {
        {"lower", OptionalJson(setup.Limits.Lower)},
        {"upper", OptionalJson(setup.Limits.Upper)},
        {"rule", RuleCode(setup.Rule)},
        {"guard_band", result.GuardBand},
        {"acceptance_interval",
         nlohmann::json::array({BoundJson(result.Acceptance.Low), BoundJson(result.Acceptance.High)})},
        {"probability", result.Probability},
        {"decision", DecisionCode(result.Decision)},
        {"specific_risk", result.SpecificRisk},
    };
    // These keys are present only when the result carries a Monte Carlo probability or global
    // risks, so a reader of the JSON must treat them as optional.
    if (result.MonteCarlo) {
        json["probability_mc"] = result.MonteCarlo->Probability;
        json["probability_mc_u"] = result.MonteCarlo->StdUncertainty;
    }
    if (result.Global) {
        json["pfa"] = result.Global->FalseAcceptance;
        json["pfr"] = result.Global->FalseRejection;
        json["pfa_conditional"] = result.Global->ConditionalFalseAcceptance;
    }
    return json;
}

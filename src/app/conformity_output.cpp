#include "app/conformity_output.h"

#include "app/command_options.h"
#include "conformity/conformity_texts.h"
#include "text/language.h"
#include "text/number_format.h"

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

// "[9; 10]", "≤ 10.5" or "≥ 5", with the unit.
std::string IntervalText(const TInterval& interval, const std::string& unit)
{
    const std::string suffix = unit.empty() ? "" : " " + unit;
    if (!std::isfinite(interval.Low))
        return "≤ " + FormatNumber(interval.High) + suffix;
    if (!std::isfinite(interval.High))
        return "≥ " + FormatNumber(interval.Low) + suffix;
    return "[" + FormatNumber(interval.Low) + "; " + FormatNumber(interval.High) + "]" + suffix;
}

std::string PercentText(double probability)
{
    return FormatNumber(100 * probability) + " %";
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
        err << failure.what() << '\n';
        return ExitNotCalculable;
    }
    return ExitSuccess;
}

void PrintConformityText(const TConformitySetup& setup, const TConformityResult& result, const std::string& unit,
                         std::ostream& out)
{
    out << '\n' << Msg("Оцінювання відповідності", "Оценка соответствия", "Conformity assessment") << '\n';
    PrintLine(Msg("Межі допуску", "Границы допуска", "Tolerance limits"),
              IntervalText(LimitsInterval(setup.Limits), unit), out);
    PrintLine(Msg("Правило прийняття рішення", "Правило принятия решения", "Decision rule"),
              RuleName(setup.Rule) + ", w = " + FormatNumber(result.GuardBand) + (unit.empty() ? "" : " " + unit), out);
    PrintLine(Msg("Інтервал приймання", "Интервал принятия", "Acceptance interval"),
              IntervalText(result.Acceptance, unit), out);
    if (result.MonteCarlo)
        PrintLine(Msg("Імовірність відповідності (Монте-Карло)", "Вероятность соответствия (Монте-Карло)",
                      "Probability of conformance (Monte Carlo)"),
                  PercentText(result.MonteCarlo->Probability) +
                      ", u = " + PercentText(result.MonteCarlo->StdUncertainty),
                  out);
    PrintLine(Msg("Конкретний ризик", "Конкретный риск", "Specific risk"), PercentText(result.SpecificRisk), out);
    if (result.Global) {
        PrintLine(Msg("Глобальний ризик хибного приймання (PFA)", "Глобальный риск ложного принятия (PFA)",
                      "Global probability of false acceptance (PFA)"),
                  PercentText(result.Global->FalseAcceptance), out);
        PrintLine(Msg("Глобальний ризик хибного відхилення (PFR)", "Глобальный риск ложного отклонения (PFR)",
                      "Global probability of false rejection (PFR)"),
                  PercentText(result.Global->FalseRejection), out);
        PrintLine(Msg("Умовний ризик хибного приймання", "Условный риск ложного принятия",
                      "Conditional probability of false acceptance"),
                  PercentText(result.Global->ConditionalFalseAcceptance), out);
    }
    out << ConformityStatement(setup.Rule, result) << '\n';
}

nlohmann::json ConformityJson(const TConformitySetup& setup, const TConformityResult& result)
{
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

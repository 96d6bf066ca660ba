/*
 * Turns a setup and its result into labelled lines and sentences, each text given in three
 * language variants through Msg. It also links an evaluation record to the assessment.
 * AssessEvaluation passes the record's settings and its GUM result to AssessConformity.
 * EvaluationConformityStatement wraps that call and turns an EConformity into its message, so
 * callers get a line of text either way.
 */
#include "conformity/conformity_lines.h"

#include "conformity/conformity_texts.h"
#include "text/language.h"
#include "text/number_format.h"

#include <cmath>

namespace {
// "[9; 10]", "≤ 10.5" or "≥ 5", with the unit.
std::string IntervalText(const TInterval& interval, const std::string& unit)
{
    // The unit gets a leading space only when there is one, so a unitless value ends right after
    // the number.
    const std::string suffix = unit.empty() ? "" : " " + unit;
    // A missing lower limit gives a one-sided text. Lower absent, Upper 10.5 and unit "mm" give "≤
    // 10.5 mm".
    if (!std::isfinite(interval.Low))
        return "≤ " + FormatNumber(interval.High) + suffix;
    if (!std::isfinite(interval.High))
        return "≥ " + FormatNumber(interval.Low) + suffix;
    return "[" + FormatNumber(interval.Low) + "; " + FormatNumber(interval.High) + "]" + suffix;
}

std::string PercentText(double probability)
{
    // A fraction is scaled to percent before formatting: 0.992 becomes 99.2 followed by " %".
    return FormatNumber(100 * probability) + " %";
}
} // namespace

std::string ConformityTitle()
{
    return Msg("Оцінювання відповідності", "Оценка соответствия", "Conformity assessment");
}

std::vector<std::pair<std::string, std::string>> ConformityLines(const TConformitySetup& setup,
                                                                 const TConformityResult& result,
                                                                 const std::string& unit)
{
    // The order is fixed: limits, rule, acceptance interval, the optional Monte Carlo line, the
    // specific risk, then the optional global risks.
    std::vector<std::pair<std::string, std::string>> lines;
    lines.emplace_back(Msg("Межі допуску", "Границы допуска", "Tolerance limits"),
                       IntervalText(LimitsInterval(setup.Limits), unit));
    // w is shown even for the simple rule, where it is always 0.
    lines.emplace_back(Msg("Правило прийняття рішення", "Правило принятия решения", "Decision rule"),
                       RuleName(setup.Rule) + ", w = " + FormatNumber(result.GuardBand) +
                           (unit.empty() ? "" : " " + unit));
    lines.emplace_back(Msg("Інтервал приймання", "Интервал принятия", "Acceptance interval"),
                       IntervalText(result.Acceptance, unit));
    // Shown only when trials were counted. The fraction's uncertainty is a percent too, so u =
    // 0.00282 shows as 0.282 %.
    if (result.MonteCarlo)
        lines.emplace_back(Msg("Імовірність відповідності (Монте-Карло)", "Вероятность соответствия (Монте-Карло)",
                               "Probability of conformance (Monte Carlo)"),
                           PercentText(result.MonteCarlo->Probability) + ", u = " +
                               PercentText(result.MonteCarlo->StdUncertainty));
    lines.emplace_back(Msg("Конкретний ризик", "Конкретный риск", "Specific risk"), PercentText(result.SpecificRisk));
    // All three global lines appear together, only when the setup gave a process distribution.
    if (result.Global) {
        lines.emplace_back(Msg("Глобальний ризик хибного приймання (PFA)", "Глобальный риск ложного принятия (PFA)",
                               "Global probability of false acceptance (PFA)"),
                           PercentText(result.Global->FalseAcceptance));
        lines.emplace_back(Msg("Глобальний ризик хибного відхилення (PFR)", "Глобальный риск ложного отклонения (PFR)",
                               "Global probability of false rejection (PFR)"),
                           PercentText(result.Global->FalseRejection));
        lines.emplace_back(Msg("Умовний ризик хибного приймання", "Условный риск ложного принятия",
                               "Conditional probability of false acceptance"),
                           PercentText(result.Global->ConditionalFalseAcceptance));
    }
    return lines;
}

std::string RuleExplanation(TDecisionRule rule)
{
    switch (rule) {
    case TDecisionRule::Simple:
        return Msg("Просте приймання: виріб приймають, коли виміряне значення лежить у межах допуску (w = 0).",
                   "Простое принятие: изделие принимают, когда измеренное значение лежит в границах допуска (w = 0).",
                   "Simple acceptance: the item is accepted when the measured value lies within the tolerance "
                   "limits (w = 0).");
    case TDecisionRule::Guarded:
        return Msg("Приймання із захисною смугою: виріб приймають, лише коли виміряне значення лежить у межах, "
                   "звужених на w = r·U з кожного боку.",
                   "Принятие с защитной полосой: изделие принимают, лишь когда измеренное значение лежит в границах, "
                   "суженных на w = r·U с каждой стороны.",
                   "Guarded acceptance: the item is accepted only when the measured value lies within the limits "
                   "narrowed by w = r·U on each side.");
    case TDecisionRule::GuardedRejection:
        return Msg("Відхилення із захисною смугою: виріб відхиляють, лише коли виміряне значення лежить поза "
                   "межами, розширеними на w = r·U з кожного боку.",
                   "Отклонение с защитной полосой: изделие отклоняют, лишь когда измеренное значение лежит вне "
                   "границ, расширенных на w = r·U с каждой стороны.",
                   "Guarded rejection: the item is rejected only when the measured value lies outside the limits "
                   "widened by w = r·U on each side.");
    case TDecisionRule::NonBinary:
        return Msg("Небінарне правило (w = U): прийнято — у межах, звужених на w; умовно прийнято — у межах допуску; "
                   "умовно відхилено — у межах, розширених на w; відхилено — поза ними.",
                   "Небинарное правило (w = U): принято — в границах, суженных на w; условно принято — в границах "
                   "допуска; условно отклонено — в границах, расширенных на w; отклонено — вне их.",
                   "Non-binary rule (w = U): pass within the limits narrowed by w; conditional pass within the "
                   "limits; conditional fail within the limits widened by w; fail outside them.");
    }
    // Reached only for a value outside the enumeration, and gives an empty sentence.
    return {};
}

std::optional<TConformityResult> AssessEvaluation(const TOrmetaCalc& calc)
{
    // Without settings, AssessConformity is never called, so nothing is checked or raised.
    if (!calc.Conformity)
        return std::nullopt;
    // No trials are passed, so the result's MonteCarlo stays empty here.
    return AssessConformity(*calc.Conformity, GumResultOf(calc));
}

std::string EvaluationConformityStatement(const TOrmetaCalc& calc)
{
    try {
        const std::optional<TConformityResult> result = AssessEvaluation(calc);
        return result ? ConformityStatement(calc.Conformity->Rule, *result) : std::string();
    }
    catch (const EConformity& failure) {
        return failure.what();
    }
}

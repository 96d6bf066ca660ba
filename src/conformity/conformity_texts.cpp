/*
 * Maps decision rules and decisions to fixed codes for the command line and JSON, and to names and
 * messages built by Msg. The failure texts are the messages that conformity.cpp and
 * global_risks.cpp raise with EConformity, and some include the offending value through
 * FormatNumber. ConformityStatement joins a decision name, a rule name and p_c into the single
 * line shown under a result.
 */
#include "conformity/conformity_texts.h"

#include "text/language.h"
#include "text/number_format.h"

#include <array>
#include <utility>

namespace {
// One table serves both RuleCode and RuleFromCode, so writing and reading a code cannot drift
// apart. A new rule needs an entry here and a larger array size.
constexpr std::array<std::pair<TDecisionRule, const char*>, 4> RuleCodes = {{
    {TDecisionRule::Simple, "simple"},
    {TDecisionRule::Guarded, "guarded"},
    {TDecisionRule::GuardedRejection, "guarded-rejection"},
    {TDecisionRule::NonBinary, "non-binary"},
}};
} // namespace

std::string RuleCode(TDecisionRule rule)
{
    // This is a linear scan over the four entries. A rule not in the table gives an empty code.
    for (const auto& [value, code] : RuleCodes)
        if (value == rule)
            return code;
    return {};
}

std::optional<TDecisionRule> RuleFromCode(const std::string& code)
{
    // The match is exact and case-sensitive, so "Simple" or " simple" gives nullopt.
    for (const auto& [value, text] : RuleCodes)
        if (code == text)
            return value;
    return std::nullopt;
}

std::string DecisionCode(TDecision decision)
{
    switch (decision) {
    case TDecision::Conforms:
        return "conforms";
    case TDecision::DoesNotConform:
        return "does-not-conform";
    case TDecision::Pass:
        return "pass";
    case TDecision::ConditionalPass:
        return "conditional-pass";
    case TDecision::ConditionalFail:
        return "conditional-fail";
    case TDecision::Fail:
        return "fail";
    }
    // Reached only for a value outside the enumeration.
    return {};
}

// These are lowercase because they appear inside other text: in parentheses in ConformityStatement
// and after "w =" labels in ConformityLines.
std::string RuleName(TDecisionRule rule)
{
    switch (rule) {
    case TDecisionRule::Simple:
        return Msg("просте приймання", "простое принятие", "simple acceptance");
    case TDecisionRule::Guarded:
        return Msg("приймання із захисною смугою", "принятие с защитной полосой", "guarded acceptance");
    case TDecisionRule::GuardedRejection:
        return Msg("відхилення із захисною смугою", "отклонение с защитной полосой", "guarded rejection");
    case TDecisionRule::NonBinary:
        return Msg("небінарне правило", "небинарное правило", "non-binary statement");
    }
    return {};
}

std::string DecisionName(TDecision decision)
{
    // In the Ukrainian and Russian texts, Pass reads the same as Conforms and Fail the same as
    // DoesNotConform; only the English texts tell the binary and non-binary decisions apart.
    switch (decision) {
    case TDecision::Conforms:
        return Msg("Відповідає", "Соответствует", "Conforms");
    case TDecision::DoesNotConform:
        return Msg("Не відповідає", "Не соответствует", "Does not conform");
    case TDecision::Pass:
        return Msg("Відповідає", "Соответствует", "Pass");
    case TDecision::ConditionalPass:
        return Msg("Умовно відповідає", "Условно соответствует", "Conditional pass");
    case TDecision::ConditionalFail:
        return Msg("Умовно не відповідає", "Условно не соответствует", "Conditional fail");
    case TDecision::Fail:
        return Msg("Не відповідає", "Не соответствует", "Fail");
    }
    return {};
}

std::string ConformityStatement(TDecisionRule rule, const TConformityResult& result)
{
    // The percentage is p_c over the tolerance limits, not the Monte Carlo fraction. A simple-rule
    // result that conforms with Probability 0.992 gives "Conforms (simple acceptance): p_c = 99.2
    // %".
    return DecisionName(result.Decision) + " (" + RuleName(rule) +
           "): p_c = " + FormatNumber(100 * result.Probability) + " %";
}

std::string NoLimitText()
{
    return Msg("Межі допуску: потрібна хоча б одна межа.", "Границы допуска: нужна хотя бы одна граница.",
               "Tolerance limits: at least one limit is needed.");
}

std::string LimitNotFiniteText()
{
    return Msg("Межі допуску: потрібне скінченне число.", "Границы допуска: нужно конечное число.",
               "Tolerance limits: a finite number is needed.");
}

std::string LimitsOrderText(double lower, double upper)
{
    // Both values are shown so the user can see which pair was refused, including equal ones.
    const std::string values = " (" + FormatNumber(lower) + "; " + FormatNumber(upper) + ").";
    return Msg("Межі допуску: нижня межа повинна бути меншою за верхню" + values,
               "Границы допуска: нижняя граница должна быть меньше верхней" + values,
               "Tolerance limits: the lower limit must be below the upper limit" + values);
}

std::string GuardFactorText(double factor)
{
    // The refused value is echoed, so a negative factor such as -1 shows as "(-1)".
    const std::string value = " (" + FormatNumber(factor) + ").";
    return Msg("Множник захисної смуги r: потрібне невід'ємне число" + value,
               "Множитель защитной полосы r: нужно неотрицательное число" + value,
               "Guard band factor r: a number of zero or more is needed" + value);
}

std::string NoAcceptanceIntervalText(double guardBand)
{
    // Raised when 2w is at least the distance between the two limits.
    const std::string value = "w = " + FormatNumber(guardBand);
    return Msg("Захисна смуга " + value + " не залишає інтервалу приймання між межами допуску.",
               "Защитная полоса " + value + " не оставляет интервала принятия между границами допуска.",
               "The guard band " + value + " leaves no acceptance interval between the tolerance limits.");
}

std::string ProcessDeviationText(double deviation)
{
    // This covers both a zero or negative deviation and a non-finite one.
    const std::string value = " (" + FormatNumber(deviation) + ").";
    return Msg("Стандартне відхилення процесу: потрібне додатне число" + value,
               "Стандартное отклонение процесса: нужно положительное число" + value,
               "Process standard deviation: a positive number is needed" + value);
}

std::string ProcessNotFiniteText()
{
    return Msg("Середнє процесу: потрібне скінченне число.", "Среднее процесса: нужно конечное число.",
               "Process mean: a finite number is needed.");
}

std::string ZeroUncertaintyText()
{
    // Raised both when the GUM result is absent and when u_c is zero or not finite.
    return Msg("Сумарна стандартна невизначеність u_c дорівнює 0: імовірність відповідності не визначена.",
               "Суммарная стандартная неопределенность u_c равна 0: вероятность соответствия не определена.",
               "The combined standard uncertainty u_c is 0: the probability of conformance is not defined.");
}

std::string NoItemAcceptedText()
{
    // Raised by GlobalRisks when the integrated probability of acceptance is not above zero.
    return Msg(
        "Розподіл процесу: жоден виріб не потрапляє в інтервал приймання, умовний ризик не визначений.",
        "Распределение процесса: ни одно изделие не попадает в интервал принятия, условный риск не определен.",
        "Process distribution: no item falls into the acceptance interval, the conditional risk is not defined.");
}

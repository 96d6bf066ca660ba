/*
 * Reads the conformity options one by one into a TConformityOptions, checks them once the last is
 * read, and then lays them over the setup each evaluation file stores. TakeConformityOption parses
 * each value: SplitPair splits paired values, ParseNumber reads numbers, and any failure becomes
 * an EUsage naming the option. CheckConformityOptions reuses ConformitySetupOf with nothing
 * stored, so that limits given on the command line are checked on their own. ConformitySetupOf
 * does the per-file merge, where each option that is set wins over the stored value.
 */
#include "app/conformity_options.h"

#include "app/command_options.h"
#include "conformity/conformity_texts.h"
#include "text/language.h"
#include "text/number_format.h"

#include <utility>

namespace {

// "A,B" or, where the decimal separator is a comma, "A;B".
std::pair<std::string, std::string> SplitPair(const std::string& option, const std::string& value)
{
    // A semicolon anywhere makes it the separator, so "1,5;2,5" splits into "1,5" and "2,5", while
    // "1,2" splits at the comma.
    const char separator = value.find(';') != std::string::npos ? ';' : ',';
    const size_t at = value.find(separator);
    // No separator, or a second one, is rejected, so "1,5,2,5" and "1;2;3" both fail.
    if (at == std::string::npos || value.find(separator, at + 1) != std::string::npos)
        throw EUsage(Msg(option + ": потрібні два значення через кому (або крапку з комою): " + value,
                         option + ": нужны два значения через запятую (или точку с запятой): " + value,
                         option + ": two values separated by a comma (or a semicolon) are needed: " + value));
    return {value.substr(0, at), value.substr(at + 1)};
}

double NumberOf(const std::string& option, const std::string& text)
{
    try {
        return ParseNumber(text);
    }
    catch (const std::exception&) {
        throw EUsage(
            Msg(option + ": не число: " + text, option + ": не число: " + text, option + ": not a number: " + text));
    }
}

std::optional<double> OptionalNumberOf(const std::string& option, const std::string& text)
{
    // An empty side means that side has no limit, so ",10" gives only an upper limit of 10.
    if (text.empty())
        return std::nullopt;
    return NumberOf(option, text);
}

} // namespace

bool IsConformityOption(const std::string& option)
{
    return option == "--limits" || option == "--rule" || option == "--guard" || option == "--process";
}

void TakeConformityOption(const std::string& option, const std::string& value, TConformityOptions& options)
{
    if (option == "--limits") {
        const auto [low, high] = SplitPair(option, value);
        options.Limits = TToleranceLimits{OptionalNumberOf(option, low), OptionalNumberOf(option, high)};
    }
    else if (option == "--rule") {
        const std::optional<TDecisionRule> rule = RuleFromCode(value);
        if (!rule)
            throw EUsage(Msg("Невідоме правило: " + value + " (simple, guarded, guarded-rejection, non-binary).",
                             "Неизвестное правило: " + value + " (simple, guarded, guarded-rejection, non-binary).",
                             "Unknown rule: " + value + " (simple, guarded, guarded-rejection, non-binary)."));
        options.Rule = *rule;
    }
    else if (option == "--guard")
        options.GuardFactor = NumberOf(option, value);
    else if (option == "--process") {
        const auto [mean, deviation] = SplitPair(option, value);
        options.Process = TProcessDistribution{NumberOf(option, mean), NumberOf(option, deviation)};
    }
}

void CheckConformityOptions(const TConformityOptions& options)
{
    if (!options.Limits)
        return;
    try {
        // With nothing stored, the checked setup is a default TConformitySetup carrying only the
        // options given.
        CheckConformitySetup(*ConformitySetupOf(std::nullopt, options));
    }
    catch (const EConformity& failure) {
        // The conformity failure is raised again as a usage error with the same message.
        throw EUsage(failure.what());
    }
}

std::optional<TConformitySetup> ConformitySetupOf(const std::optional<TConformitySetup>& stored,
                                                  const TConformityOptions& options)
{
    // nullopt comes back only when neither the file nor any option sets anything; a lone --rule
    // over a file without a setup gives a default setup with that rule.
    if (!stored && !options.Limits && !options.Rule && !options.GuardFactor && !options.Process)
        return std::nullopt;
    TConformitySetup setup = stored.value_or(TConformitySetup{});
    if (options.Limits)
        setup.Limits = *options.Limits;
    if (options.Rule)
        setup.Rule = *options.Rule;
    if (options.GuardFactor)
        setup.GuardFactor = *options.GuardFactor;
    if (options.Process)
        setup.Process = options.Process;
    return setup;
}

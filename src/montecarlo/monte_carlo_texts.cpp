/*
 * Turns a finished TMonteCarloResult into the strings a user reads, each through Msg with three
 * texts, one per language. Estimates and interval ends are rounded to the place of an expanded
 * uncertainty: the Monte Carlo cells use MonteCarloExpanded (half the symmetric interval's width),
 * and the GUM cells use GumExpanded. ComparisonRows first fills the Monte Carlo column and then,
 * only when a GUM result exists, overwrites the GUM placeholders. MonteCarloLines and
 * ValidationAndWarnings build the line list and the verdict text from the same result.
 */
#include "montecarlo/monte_carlo_texts.h"

#include "engine/result_statement.h"
#include "text/editing_number.h"
#include "text/language.h"
#include "text/number_format.h"
#include "text/uncertainty_digits.h"

#include <algorithm>
#include <cmath>

std::string MonteCarloTitle()
{
    return Msg("Метод Монте-Карло (JCGM 101:2008)", "Метод Монте-Карло (JCGM 101:2008)",
               "Monte Carlo method (JCGM 101:2008)");
}

std::string IntervalText(const TInterval& interval, double expanded)
{
    return "[" + StatedNumber(interval.Low, expanded) + "; " + StatedNumber(interval.High, expanded) + "]";
}

double MonteCarloExpanded(const TMonteCarloResult& result)
{
    // Half the width of the probabilistically symmetric interval; for example [9.8; 10.4] gives
    // 0.3, which then sets the decimals of the estimate and of both intervals.
    return (result.Sample.Symmetric.High - result.Sample.Symmetric.Low) / 2;
}

double EquivalentCoverageFactor(const TMonteCarloResult& result)
{
    const double u = result.Sample.StdUncertainty;
    // A zero u gives a factor of 0 instead of a division by zero; the condition is also false for
    // a NaN u, which gives 0 as well.
    return u > 0 ? MonteCarloExpanded(result) / u : 0.0;
}

std::string ValidationSentence(const TMonteCarloResult& result)
{
    const TValidation& v = result.Validation;
    if (!result.Gum)
        return Msg("Результат GUM недоступний (u = 0): перевірити його неможливо.",
                   "Результат GUM недоступен (u = 0): проверить его невозможно.",
                   "No GUM result (u = 0): it cannot be validated.");
    // The tolerance is a power of ten halved: shown exactly in decimals (0.00005, not 5e-05), not rounded
    // to the display decimals.
    const int decimals = v.Tolerance > 0 ? std::max(0, -static_cast<int>(std::floor(std::log10(v.Tolerance)))) : 0;
    // For example, δ = 0.00005 has floor(log10) = -5 and so 5 decimals, printing "0.00005". δ =
    // 0.5 gets 1 decimal, and δ = 5 gets none.
    const std::string condition = " n_dig = " + std::to_string(v.Digits) +
                                  ", δ = " + WithRegionalDecimal(RoundedDecimalText(v.Tolerance, decimals));
    // A GUM result is present at this point, so an absent Validated means Judge found the verdict
    // not settled. The presence test has to come before the dereference below.
    if (!v.Validated)
        return Msg("Результат GUM для", "Результат GUM для", "GUM result for") + condition +
               Msg(" — межовий: різниця в межах власної невизначеності моделювання.",
                   " — пограничный: разница в пределах собственной неопределенности моделирования.",
                   " — borderline: the difference is within the simulation's own uncertainty.");
    if (*v.Validated)
        return Msg("Результат GUM підтверджено для", "Результат GUM подтвержден для", "GUM result validated for") +
               condition;
    return Msg("Результат GUM не підтверджено для", "Результат GUM не подтвержден для",
               "GUM result not validated for") +
           condition;
}

std::string ValidationAndWarnings(const TMonteCarloResult& result)
{
    std::string text = ValidationSentence(result);
    // The verdict comes first, then each warning on its own line in the order the run recorded it;
    // with no warnings only the sentence is returned.
    for (const TWarning& warning : result.Warnings)
        text += "\n" + WarningLine(warning);
    return text;
}

std::string TrialsText(const TMonteCarloResult& result)
{
    std::string text = std::to_string(result.Trials);
    if (result.Adaptive)
        text += Msg(" (адаптивна процедура)", " (адаптивная процедура)", " (adaptive procedure)");
    // The run sets CapReached only in the adaptive branch, so a fixed run never shows this clause.
    if (result.CapReached)
        text += Msg(
            ": досягнуто межі в " + std::to_string(AdaptiveTrialCap) + " випробувань до стабілізації результату",
            ": достигнут предел в " + std::to_string(AdaptiveTrialCap) + " испытаний до стабилизации результата",
            ": the limit of " + std::to_string(AdaptiveTrialCap) + " trials was reached before the result stabilised");
    return text;
}

std::vector<std::string> ComparisonLabels()
{
    return {Msg("Оцінка", "Оценка", "Estimate"),
            Msg("Стандартна невизначеність", "Стандартная неопределенность", "Standard uncertainty"),
            Msg("Інтервал охоплення", "Интервал охвата", "Coverage interval"),
            Msg("Найкоротший інтервал", "Кратчайший интервал", "Shortest interval"),
            Msg("Коефіцієнт охоплення", "Коэффициент охвата", "Coverage factor")};
}

std::vector<std::vector<std::string>> ComparisonRows(const TMonteCarloResult& result, const std::string& unit)
{
    const TSampleSummary& mc = result.Sample;
    const double expanded = MonteCarloExpanded(result);
    const std::vector<std::string> labels = ComparisonLabels();
    // Row 0 is the heading, so labels[k] goes on row k + 1. The empty GUM cells are placeholders
    // filled below. The shortest-interval row's GUM cell starts as "—" because the GUM result has
    // no shortest interval.
    std::vector<std::vector<std::string>> rows = {
        {"", "GUM", Msg("Монте-Карло", "Монте-Карло", "Monte Carlo")},
        {labels[0], "", WithUnit(StatedNumber(mc.Mean, expanded), unit)},
        {labels[1], "", WithUnit(FormatUncertainty(mc.StdUncertainty), unit)},
        {labels[2], "", WithUnit(IntervalText(mc.Symmetric, expanded), unit)},
        {labels[3], "—", WithUnit(IntervalText(mc.Shortest, expanded), unit)},
        {labels[4], "", StatedCoverageFactor(EquivalentCoverageFactor(result))},
    };
    if (!result.Gum) {
        // The loop starts at 1 so the heading row stays. It also replaces the "—" of the
        // shortest-interval row, so every GUM cell reads "not available".
        for (size_t row = 1; row < rows.size(); ++row)
            rows[row][1] = Msg("недоступний", "недоступен", "not available");
        return rows;
    }
    const TGumResult& gum = *result.Gum;
    const double gumExpanded = GumExpanded(gum);
    rows[1][1] = WithUnit(StatedNumber(gum.Value, gumExpanded), unit);
    rows[2][1] = WithUnit(FormatUncertainty(gum.StdUncertainty), unit);
    rows[3][1] = WithUnit(IntervalText(GumInterval(gum), gumExpanded), unit);
    // Row 4 is left untouched, so with a GUM result its GUM cell keeps the "—".
    rows[5][1] = StatedCoverageFactor(gum.CoverageFactor);
    return rows;
}

std::vector<std::pair<std::string, std::string>> MonteCarloLines(const TMonteCarloResult& result,
                                                                 const std::string& unit)
{
    const double expanded = MonteCarloExpanded(result);
    std::vector<std::pair<std::string, std::string>> lines = {
        {Msg("Кількість випробувань", "Количество испытаний", "Number of trials"), TrialsText(result)},
        {Msg("Невдалих випробувань", "Неудачных испытаний", "Failed trials"), std::to_string(result.FailedTrials)},
        {Msg("Початкове число генератора", "Начальное число генератора", "Seed of the generator"),
         std::to_string(result.Seed)},
        {Msg("Оцінка", "Оценка", "Estimate"),
         WithUnit(StatedNumber(result.Sample.Mean, expanded), unit)},
        {Msg("Стандартна невизначеність", "Стандартная неопределенность", "Standard uncertainty"),
         WithUnit(FormatUncertainty(result.Sample.StdUncertainty), unit)},
        {Msg("Ймовірність охоплення", "Вероятность охвата", "Coverage probability"),
         FormatNumber(result.CoverageProbability)},
        {Msg("Імовірнісно симетричний інтервал охоплення", "Вероятностно симметричный интервал охвата",
             "Probabilistically symmetric coverage interval"),
         WithUnit(IntervalText(result.Sample.Symmetric, expanded), unit)},
        {Msg("Найкоротший інтервал охоплення", "Кратчайший интервал охвата", "Shortest coverage interval"),
         WithUnit(IntervalText(result.Sample.Shortest, expanded), unit)},
    };
    // The GUM interval line appears only with a GUM result. The d_low, d_high line below needs
    // both d values, which Judge sets only when it runs, and RunMonteCarlo calls it only with a
    // GUM result.
    if (result.Gum) {
        lines.push_back({Msg("Інтервал GUM", "Интервал GUM", "GUM interval"),
                         WithUnit(IntervalText(GumInterval(*result.Gum), GumExpanded(*result.Gum)), unit)});
    }
    // Compared with δ: two digits at least, so that a d just below δ never prints as δ.
    if (result.Validation.DLow && result.Validation.DHigh)
        lines.push_back({"d_low, d_high", WithUnit(FormatUncertainty(*result.Validation.DLow) + "; " +
                                                        FormatUncertainty(*result.Validation.DHigh),
                                                    unit)});
    return lines;
}

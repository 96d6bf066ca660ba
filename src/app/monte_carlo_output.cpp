/*
 * Renders a Monte Carlo result for calc in one of two forms. As text, it is lines after a title,
 * ending with the validation sentence. As JSON, it is one object holding the run's counts and
 * seed, the estimate, both coverage intervals, the validation against the GUM result and the
 * histogram.
 */
#include "app/monte_carlo_output.h"

#include "montecarlo/monte_carlo_texts.h"

#include <ostream>

namespace {
nlohmann::json IntervalJson(const TInterval& interval)
{
    // An interval becomes a two-element array, low then high.
    return nlohmann::json::array({interval.Low, interval.High});
}

nlohmann::json OptionalJson(const std::optional<double>& value)
{
    // An absent value becomes JSON null, so the key is present in every output.
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}
} // namespace

void PrintMonteCarloText(const TMonteCarloResult& result, const std::string& unit, std::ostream& out)
{
    out << '\n' << MonteCarloTitle() << '\n';
    for (const auto& [label, value] : MonteCarloLines(result, unit))
        out << label << ": " << value << '\n';
    out << ValidationSentence(result) << '\n';
}

nlohmann::json MonteCarloJson(const TMonteCarloResult& result)
{
    const TValidation& v = result.Validation;
    // Settled and Validated are optional too and follow the same null rule inline.
    return {
        {"trials", result.Trials},
        {"failed_trials", result.FailedTrials},
        {"seed", result.Seed},
        {"adaptive", result.Adaptive},
        {"trial_cap_reached", result.CapReached},
        {"value", result.Sample.Mean},
        {"standard_uncertainty", result.Sample.StdUncertainty},
        {"coverage_probability", result.CoverageProbability},
        {"interval_symmetric", IntervalJson(result.Sample.Symmetric)},
        {"interval_shortest", IntervalJson(result.Sample.Shortest)},
        {"validation",
         {{"significant_digits", v.Digits},
          {"tolerance", v.Tolerance},
          {"d_low", OptionalJson(v.DLow)},
          {"d_high", OptionalJson(v.DHigh)},
          {"d_low_deviation", OptionalJson(v.DeviationLow)},
          {"d_high_deviation", OptionalJson(v.DeviationHigh)},
          {"settled", v.Settled ? nlohmann::json(*v.Settled) : nlohmann::json(nullptr)},
          {"gum_validated", v.Validated ? nlohmann::json(*v.Validated) : nlohmann::json(nullptr)}}},
        {"histogram", {{"edges", result.Sample.Histogram.Edges}, {"counts", result.Sample.Histogram.Counts}}},
    };
}

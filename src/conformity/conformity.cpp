/*
 * Assesses a measured value against tolerance limits, with AssessConformity as the entry point. It
 * first runs CheckConformitySetup, so later steps can rely on finite, ordered limits and a usable
 * guard factor. From the rule it derives the guard band, then the acceptance interval. Both
 * DecisionOf and GlobalRisks read that interval, so it is fixed before either runs. The
 * probability of conformance and the specific risk come from the GUM result's distribution over
 * the tolerance limits, not over the acceptance interval.
 */
#include "conformity/conformity.h"

#include "conformity/conformity_texts.h"
#include "conformity/global_risks.h"
#include "conformity/measurand_distribution.h"

#include <cmath>
#include <limits>

namespace {

double GuardBandOf(const TConformitySetup& setup, const TGumResult& gum)
{
    // Expanded uncertainty U = k·u_c. For example, k = 2 and u_c = 0.05 give U = 0.1, and r = 1.5
    // then gives w = 0.15 for both guarded rules.
    const double expanded = gum.CoverageFactor * gum.StdUncertainty;
    if (setup.Rule == TDecisionRule::Simple)
        return 0;
    // The non-binary rule ignores GuardFactor and always uses w = U.
    if (setup.Rule == TDecisionRule::NonBinary)
        return expanded;
    return setup.GuardFactor * expanded;
}

// Guarded rejection widens the limits by w; the other rules narrow them (simple by w = 0; non-binary: the
// pass zone). An absent limit stays infinite.
TInterval AcceptanceOf(const TConformitySetup& setup, double guardBand)
{
    // With limits [9; 10] and w = 0.15, guarded acceptance gives [9.15; 9.85] and guarded
    // rejection gives [8.85; 10.15]. An infinite end plus or minus a finite w stays infinite.
    const double shift = setup.Rule == TDecisionRule::GuardedRejection ? -guardBand : guardBand;
    const TInterval limits = LimitsInterval(setup.Limits);
    return {limits.Low + shift, limits.High - shift};
}

bool Within(double y, const TInterval& interval)
{
    // Both ends are inclusive, so a value exactly on a limit counts as within. A NaN value is
    // never within.
    return y >= interval.Low && y <= interval.High;
}

TDecision DecisionOf(const TConformitySetup& setup, double y, double guardBand, const TInterval& acceptance)
{
    // For non-binary, acceptance is the pass zone. With limits [9; 10] and U = 0.1: y = 9.95 is a
    // conditional pass, y = 10.05 a conditional fail, and y = 10.2 a fail.
    if (setup.Rule != TDecisionRule::NonBinary)
        return Within(y, acceptance) ? TDecision::Conforms : TDecision::DoesNotConform;
    const TInterval limits = LimitsInterval(setup.Limits);
    if (Within(y, acceptance))
        return TDecision::Pass;
    if (Within(y, limits))
        return TDecision::ConditionalPass;
    if (Within(y, {limits.Low - guardBand, limits.High + guardBand}))
        return TDecision::ConditionalFail;
    return TDecision::Fail;
}

TMonteCarloConformance MonteCarloConformance(const TTrialsWithin& trials)
{
    const double m = static_cast<double>(trials.Trials);
    // Division by zero is avoided only because AssessConformity calls this with Trials > 0. For
    // example, 992 of 1000 gives p = 0.992 and u ≈ 0.00282.
    const double p = static_cast<double>(trials.Within) / m;
    return {p, std::sqrt(p * (1 - p) / m)};
}

} // namespace

TInterval LimitsInterval(const TToleranceLimits& limits)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return {limits.Lower.value_or(-infinity), limits.Upper.value_or(infinity)};
}

bool IsAcceptance(TDecision decision)
{
    // A conditional pass counts as acceptance; a conditional fail does not.
    return decision == TDecision::Conforms || decision == TDecision::Pass || decision == TDecision::ConditionalPass;
}

void CheckConformitySetup(const TConformitySetup& setup)
{
    const TToleranceLimits& limits = setup.Limits;
    if (!limits.Lower && !limits.Upper)
        throw EConformity(NoLimitText());
    if ((limits.Lower && !std::isfinite(*limits.Lower)) || (limits.Upper && !std::isfinite(*limits.Upper)))
        throw EConformity(LimitNotFiniteText());
    // Equal limits are refused. The finiteness check comes first, so this comparison only ever
    // sees real numbers.
    if (limits.Lower && limits.Upper && !(*limits.Lower < *limits.Upper))
        throw EConformity(LimitsOrderText(*limits.Lower, *limits.Upper));
    // The negated comparison also refuses a NaN factor.
    if (!(setup.GuardFactor >= 0 && std::isfinite(setup.GuardFactor)))
        throw EConformity(GuardFactorText(setup.GuardFactor));
    if (setup.Process) {
        if (!std::isfinite(setup.Process->Mean))
            throw EConformity(ProcessNotFiniteText());
        if (!(setup.Process->StdDeviation > 0 && std::isfinite(setup.Process->StdDeviation)))
            throw EConformity(ProcessDeviationText(setup.Process->StdDeviation));
    }
}

TConformityResult AssessConformity(const TConformitySetup& setup, const std::optional<TGumResult>& gum,
                                   const std::optional<TTrialsWithin>& trials)
{
    CheckConformitySetup(setup);
    // A NaN or infinite u_c is refused here as well as zero, since every probability divides by
    // u_c.
    if (!gum || !(gum->StdUncertainty > 0) || !std::isfinite(gum->StdUncertainty))
        throw EConformity(ZeroUncertaintyText());
    TConformityResult result;
    result.GuardBand = GuardBandOf(setup, *gum);
    result.Acceptance = AcceptanceOf(setup, result.GuardBand);
    // With one missing limit the infinite end always passes this test. With both limits, the
    // tolerance width must exceed 2w: [9; 10] with w = 0.5 leaves [9.5; 9.5] and is refused.
    if (!(result.Acceptance.Low < result.Acceptance.High))
        throw EConformity(NoAcceptanceIntervalText(result.GuardBand));

    const TInterval limits = LimitsInterval(setup.Limits);
    result.Probability = ProbabilityWithin(*gum, limits.Low, limits.High);
    // Zero trials leave MonteCarlo empty rather than dividing by zero.
    if (trials && trials->Trials > 0)
        result.MonteCarlo = MonteCarloConformance(*trials);
    result.Decision = DecisionOf(setup, gum->Value, result.GuardBand, result.Acceptance);
    // An accepted item risks lying outside the limits, so its risk is the two outer tails. A
    // rejected item risks conforming, so its risk is p_c.
    result.SpecificRisk = IsAcceptance(result.Decision)
                              ? ProbabilityBelow(*gum, limits.Low) + ProbabilityAbove(*gum, limits.High)
                              : result.Probability;
    if (setup.Process)
        result.Global = GlobalRisks(setup.Limits, result.Acceptance, *setup.Process, *gum);
    return result;
}

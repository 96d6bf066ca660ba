#pragma once
// Conformity of a measured value with its tolerance limits (JCGM 106, ILAC G8): the probability of
// conformance, the decision under a rule with its specific risk, and the global risks over a process.
#include "conformity/conformity_setup.h"
#include "montecarlo/monte_carlo.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

enum class TDecision { Conforms, DoesNotConform, Pass, ConditionalPass, ConditionalFail, Fail };

// Monte Carlo trials that fell within the limits, of the trials that gave a value.
struct TTrialsWithin {
    int64_t Within = 0;
    int64_t Trials = 0;
};

struct TMonteCarloConformance {
    double Probability = 0;
    double StdUncertainty = 0; // of the fraction, sqrt(p (1 - p) / M)
};

struct TGlobalRisks {
    double FalseAcceptance = 0;            // PFA
    double FalseRejection = 0;             // PFR
    double ConditionalFalseAcceptance = 0; // PFA given acceptance
};

struct TConformityResult {
    double GuardBand = 0;
    TInterval Acceptance;   // -inf or +inf on a side without a limit
    double Probability = 0; // p_c = P(T_L <= Y <= T_U)
    std::optional<TMonteCarloConformance> MonteCarlo;
    TDecision Decision = TDecision::Conforms;
    double SpecificRisk = 0; // 1 - p_c for an accepted item, p_c for a rejected one
    std::optional<TGlobalRisks> Global;
};

// A setup or a result that admits no assessment; the message names the field.
class EConformity : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The limits, the guard factor and the process, before any result: EConformity when they cannot be used.
void CheckConformitySetup(const TConformitySetup& setup);

// The assessment of the GUM result (nullopt when it has none, u_c = 0) under setup; trials when a Monte
// Carlo run counted them. Raises EConformity for a setup CheckConformitySetup refuses, for u_c = 0 and
// for a guard band that leaves no acceptance interval.
TConformityResult AssessConformity(const TConformitySetup& setup, const std::optional<TGumResult>& gum,
                                   const std::optional<TTrialsWithin>& trials = std::nullopt);

// The limits as an interval, infinite on a side without a limit.
TInterval LimitsInterval(const TToleranceLimits& limits);

// Whether the decision accepts the item (for non-binary: the measured value lies within the limits).
bool IsAcceptance(TDecision decision);

#pragma once
// What the user sets for a conformity assessment: the tolerance limits, the decision rule and, for the
// global risks, the distribution of the items measured. Kept with the evaluation record, so it holds no
// result.
#include <optional>

enum class TDecisionRule {
    Simple,           // accept inside the limits
    Guarded,          // accept inside [T_L + w, T_U - w], w = r U
    GuardedRejection, // reject only outside [T_L - w, T_U + w], w = r U
    NonBinary,        // pass, conditional pass, conditional fail, fail, with w = U
};

// One of the two may be absent: a one-sided limit.
struct TToleranceLimits {
    std::optional<double> Lower;
    std::optional<double> Upper;
};

// The normal distribution of the items measured, for the global risks.
struct TProcessDistribution {
    double Mean = 0;
    double StdDeviation = 0;
};

struct TConformitySetup {
    TToleranceLimits Limits;
    TDecisionRule Rule = TDecisionRule::Simple;
    double GuardFactor = 1; // r of the guarded rules
    std::optional<TProcessDistribution> Process;
};

#pragma once
// The global risks of JCGM 106 clause 9 over a normal process: the measured value of an item with true
// value eta follows the GUM result's distribution shifted to eta.
#include "conformity/conformity.h"

// PFA, PFR and PFA given acceptance for the limits and the acceptance interval, to 1e-6 absolute or
// better. gum supplies the distribution's shape and u_c. EConformity when the process puts no items into
// the acceptance interval (the conditional risk has no meaning then).
TGlobalRisks GlobalRisks(const TToleranceLimits& limits, const TInterval& acceptance,
                         const TProcessDistribution& process, const TGumResult& gum);

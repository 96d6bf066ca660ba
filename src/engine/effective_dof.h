#pragma once
// Degrees of freedom of the inputs and the effective degrees of freedom of an evaluation whose inputs
// carry their sensitivity coefficients.
#include "model/input_order.h"

#include <cstdint>
#include <optional>

// The degrees of freedom of an input; nullopt for infinity. Given ones (Dof > 0) first; a Type A input
// without them has Count − 1 unless its standard deviation was known beforehand (infinite); Type B and
// calibration inputs without them are infinite; a nested evaluation brings its EffectiveDof (0: infinite).
std::optional<int32_t> InputDegreesOfFreedom(const InputView& input);

// Welch–Satterthwaite (GUM G.2b) over blocks of inputs: inputs joined by non-zero correlation
// coefficients, directly or through others, form one block, every other input a block of its own.
// A block contributes s_B²/ν_B, s_B = Σ c_i u_i c_j u_j r_ij over its inputs and ν_B the smallest
// degrees of freedom among them, so that ν_eff = u_c⁴ / Σ s_B²/ν_B never falls below what the
// correlated inputs have; for independent inputs it is the usual formula. Computed on contributions
// relative to u_c (no unit makes it underflow or overflow) and truncated by TruncateDof; DofLimit when
// no block has finite degrees of freedom. EZeroDivide for an input with 0 degrees of freedom (a sample
// of one observation).
int64_t EffectiveDegreesOfFreedom(const TOrmetaCalc& calc);

// The next lower whole number, at least 1, as GUM G.4.1 has it; a value within 1e-9 (relative) of a
// whole number is that number (3.9999999996 from the arithmetic of 4 is 4). DofLimit and above: DofLimit.
int64_t TruncateDof(double nu);

#pragma once
// The warnings of a whole evaluation tree, in one list.
#include "model/records.h"

// This evaluation's warnings, then each nested evaluation's, depth first in input order.
TWarnings TreeWarnings(const TOrmetaCalc& calc);

// SPDX-License-Identifier: MIT
#pragma once

// Q = 1 − standard/100, the single-precision proportion of negatives that
// every term of a plan's risks is built from, and the one other rule that
// looks at it.

#include "arithmetic/extended_arithmetic.h"

namespace lqas {

// Divided and subtracted at Extended, stored as Single.
Single QFromStandard(Single standardPercent);

// Whether a standard counts as below 10 % for the report's fill space: its
// Q is above 0.9, compared at Extended. A standard typed as 9.99999999 is
// stored as the single 10 and so is not below.
bool IsBelowTenPercent(Single standardPercent);

}  // namespace lqas

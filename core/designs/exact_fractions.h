// SPDX-License-Identifier: MIT
#pragma once

// Exact decimals as rationals, and the roundings the designs take of them.

#include <cstdint>

#include "designs/cluster_mixing.h"
#include "designs/lot_design.h"

namespace lqas {

// Digits × 10^−Places.
TExactRational DecimalValue(const TExactDecimal& decimal);

// A level in percent as a fraction of 1.
TExactRational LevelFraction(const TExactDecimal& levelPercent);

// ⌈N × level / 100⌉ positives, as the finite-population plans count them.
std::int64_t PositivesAtLevel(std::int64_t population, const TExactDecimal& levelPercent);

// The nearest whole number, halves up (r ≥ 0): the designs' published
// roundings of η, n / deff and d / deff.
std::int64_t RoundHalfUp(const TExactRational& r);

}  // namespace lqas

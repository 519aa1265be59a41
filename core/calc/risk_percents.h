// SPDX-License-Identifier: MIT
#pragma once

// The whole percents of many risks at once, for the plan search: each is
// bit for bit what RiskPercent and LowerRiskFromCumulative
// (binomial_risks.h) give its sum, in loops the compiler turns into a few
// instructions for several sums.

#include <cstdint>
#include <span>

#include "arithmetic/extended_arithmetic.h"

namespace lqas {

// percents[k] = RiskPercent(sums[k]). Every sum within [0, 2], as
// cumulative sums are: within [0, 1] but for rounding.
void RiskPercents(std::span<const Single> sums, std::span<std::int32_t> percents);

// percents[k] = RiskPercent(LowerRiskFromCumulative(sums[k])), the same sums.
void LowerRiskPercents(std::span<const Single> sums, std::span<std::int32_t> percents);

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// The two classification risks of one sampling plan (n, d), computed step by
// step with the widths of extended_arithmetic.h. These are the defining,
// uncached forms; plan_search.cpp reuses their building blocks on tables.
// Each term is C(n, i) × Q^(n−i) × (1−Q)^i with C(n, i) from
// binomial_coefficients.h.

#include <cfloat>
#include <cstdint>

#include "arithmetic/extended_arithmetic.h"
#include "calc/standard_complement.h"

namespace lqas {

struct TPlanRisks {
  Single LowerRisk;  // P(more than d positives | lower standard)
  Single UpperRisk;  // P(at most d positives | upper standard)
};

// sum + (1−Q)^i × (C(n, i) × Q^(n−i)), formed at Extended and rounded to Single.
inline Single AddBinomialTerm(Single sum, const Extended& coefficient, const Extended& qPower,
                              const Extended& complementPower) {
  const Extended t = coefficient * qPower;
  return ToSingle(sum + complementPower * t);
}

// P(at most d positives among n) when the proportion of positives is 1 − Q.
Single CumulativeBinomial(std::int32_t n, std::int32_t d, Single q);

// 1 − cumulative at Extended, stored as Single.
inline Single LowerRiskFromCumulative(Single cumulative) {
  return ToSingle(1 - static_cast<Extended>(cumulative));
}

TPlanRisks PlanRisks(std::int32_t n, std::int32_t d, Single qLower, Single qUpper);

// Nearest whole percent of a risk, halves to even. A Single has 24 bits and
// 100 needs 7, so risk × 100 is exact at Extended and equally exact in
// double; where doubles are evaluated as doubles, adding and removing 2^52
// rounds a value in [0, 2^51) to the nearest integer, ties to even, in one
// step without a library call (this runs for every plan).
inline std::int64_t RiskPercent(Single risk) {
#if FLT_EVAL_METHOD == 0
  const double percent = static_cast<double>(risk) * 100;
  if (percent >= 0 && percent < 0x1p51) {
    constexpr double kRoundingShift = 0x1p52;
    return static_cast<std::int64_t>((percent + kRoundingShift) - kRoundingShift);
  }
#endif
  return RoundToInt64(static_cast<Extended>(risk) * 100);
}

}  // namespace lqas

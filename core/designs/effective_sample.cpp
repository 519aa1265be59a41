// SPDX-License-Identifier: MIT
#include "designs/effective_sample.h"

#include <algorithm>

#include "designs/exact_fractions.h"

namespace lqas {

// Converts sample sizes and decision rules to the effective scale and back. The round trip can
// move a rule: with a design effect of 1.5, d = 10 becomes 7 and is reported as 11.
std::int64_t EffectiveSampleSize(std::int32_t n, const TExactRational& designEffect) {
  return std::max<std::int64_t>(1, RoundHalfUp(n / designEffect));
}

std::int64_t EffectiveRule(std::int32_t d, std::int64_t effectiveSampleSize, const TExactRational& designEffect) {
  return std::min(effectiveSampleSize, RoundHalfUp(d / designEffect));
}

std::int32_t ReportedRule(std::int64_t effectiveRule, const TExactRational& designEffect) {
  return static_cast<std::int32_t>(RoundHalfUp(effectiveRule * designEffect));
}

}  // namespace lqas

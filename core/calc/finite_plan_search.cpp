// SPDX-License-Identifier: MIT
#include "calc/finite_plan_search.h"

#include <algorithm>

#include "calc/hypergeometric_risks.h"

namespace lqas {

// For each n, works out the tails at both standards once, then tests every d against them, so
// plans come out by n, then by d.
TSamplingPlans FindFinitePopulationPlans(const TPlanCriteria& criteria, const TFinitePopulation& population,
                                         const std::function<void()>& onProgress) {
  TSamplingPlans plans;
  // An area of fewer than 10 leaves the loop nothing to walk, and the result is empty.
  const auto largest = static_cast<std::int32_t>(std::min<std::int64_t>(kMaxSampleSize, population.Size));
  for (std::int32_t n = kMinSampleSize; n <= largest; ++n) {
    const THypergeometric atLower{population.Size, population.LowerPositives, n};
    const THypergeometric atUpper{population.Size, population.UpperPositives, n};
    const TApproximateTails lowerTails = ApproximateHypergeometricTails(atLower);
    const TApproximateTails upperTails = ApproximateHypergeometricTails(atUpper);
    for (std::int32_t d = 0; d <= n; ++d) {
      const std::int64_t lower = AbovePercent(atLower, lowerTails, d);
      // Whole percents are compared: at a limit of 10, a risk of 10.4 % rounds to 10 and passes.
      // This risk falls as d grows, so a later d may still pass.
      if (lower > criteria.LowerErrorLimit) continue;
      const std::int64_t upper = AtMostPercent(atUpper, upperTails, d);
      if (upper > criteria.UpperErrorLimit) continue;
      plans.push_back({n, d, upper, lower});
    }
    // Calling an empty std::function would throw.
    if (onProgress) onProgress();
  }
  return plans;
}

}  // namespace lqas

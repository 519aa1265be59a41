// SPDX-License-Identifier: MIT
#include "reference/literal_plan_search.h"

#include "calc/binomial_risks.h"

namespace lqas::reference {

// Walks every sample size in the allowed range and, for each, every decision rule from 0 to n,
// keeping the pairs whose two whole-percent risks are both within their limits. Plans come out
// ordered by n, then by d.
TSamplingPlans LiteralFindSamplingPlans(const TPlanCriteria& criteria) {
  const Single qLower = QFromStandard(criteria.LowerStandard);
  const Single qUpper = QFromStandard(criteria.UpperStandard);
  const auto lowerLimit = static_cast<Single>(criteria.LowerErrorLimit);
  const auto upperLimit = static_cast<Single>(criteria.UpperErrorLimit);
  TSamplingPlans plans;
  for (std::int32_t n = kMinSampleSize; n <= kMaxSampleSize; ++n) {
    for (std::int32_t d = 0; d <= n; ++d) {
      const TPlanRisks risks = PlanRisks(n, d, qLower, qUpper);
      const std::int64_t lower = RiskPercent(risks.LowerRisk);
      if (static_cast<Extended>(lower) > lowerLimit) continue;
      const std::int64_t upper = RiskPercent(risks.UpperRisk);
      if (static_cast<Extended>(upper) > upperLimit) continue;
      // A risk equal to its limit has passed. The upper risk goes in before the lower.
      plans.push_back({n, d, upper, lower});
    }
  }
  return plans;
}

}  // namespace lqas::reference

/*
 * Lists every sample size and decision rule whose two whole-percent risks stay within the given
 * limits. The power tables for both standards are built once, then each n refills the same two sum
 * arrays before its rules are tested. Plans come out ordered by n, then d.
 */
#include "calc/plan_search.h"

#include <array>

#include "calc/binomial_risks.h"
#include "calc/cumulative_binomial_rows.h"

namespace lqas {

TSamplingPlans FindSamplingPlans(const TPlanCriteria& criteria, const std::function<void()>& onProgress) {
  const CumulativeBinomialRows lowerRows(QFromStandard(criteria.LowerStandard));
  const CumulativeBinomialRows upperRows(QFromStandard(criteria.UpperStandard));
  // The limits are compared as reals, so they are held as Single.
  const Extended lowerLimit = static_cast<Single>(criteria.LowerErrorLimit);
  const Extended upperLimit = static_cast<Single>(criteria.UpperErrorLimit);

  TSamplingPlans plans;
  std::array<Single, kMaxSampleSize + 1> lowerSums{};
  std::array<Single, kMaxSampleSize + 1> upperSums{};
  for (std::int32_t n = kMinSampleSize; n <= kMaxSampleSize; ++n) {
    lowerRows.Fill(n, lowerSums);
    upperRows.Fill(n, upperSums);
    for (std::int32_t d = 0; d <= n; ++d) {
      const std::int64_t lower = RiskPercent(LowerRiskFromCumulative(lowerSums[d]));
      // Comparing after rounding to a whole percent means a risk equal to its limit passes. A rule
      // failing here skips the upper risk.
      if (static_cast<Extended>(lower) > lowerLimit) continue;
      const std::int64_t upper = RiskPercent(upperSums[d]);
      if (static_cast<Extended>(upper) > upperLimit) continue;
      plans.push_back({n, d, upper, lower});
    }
    // Called once per sample size, whether or not it yielded a plan.
    if (onProgress) onProgress();
  }
  return plans;
}

}  // namespace lqas

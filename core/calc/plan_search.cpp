// SPDX-License-Identifier: MIT
#include "calc/plan_search.h"

#include <array>

#include "calc/binomial_risks.h"
#include "calc/cumulative_binomial_table.h"

namespace lqas {

namespace {

// Accepted plans are gathered compactly first so that the result is
// allocated once at its final size. Accepted percentages are at most their
// limit and never far below 0, so 16 bits hold them.
struct CompactPlan {
  std::uint8_t n, d;
  std::int16_t upper, lower;
};

TSamplingPlans Expand(const std::array<CompactPlan, kPlanCount>& accepted, std::size_t count) {
  TSamplingPlans plans;
  plans.reserve(count);
  for (std::size_t k = 0; k < count; ++k)
    plans.push_back({accepted[k].n, accepted[k].d, accepted[k].upper, accepted[k].lower});
  return plans;
}

}  // namespace

TSamplingPlans FindSamplingPlans(const TPlanCriteria& criteria, const std::function<void()>& onProgress) {
  const CumulativeBinomialTable lowerSums(QFromStandard(criteria.LowerStandard));
  const CumulativeBinomialTable upperSums(QFromStandard(criteria.UpperStandard));
  // The limits are compared as reals, so they are held as Single.
  const Extended lowerLimit = static_cast<Single>(criteria.LowerErrorLimit);
  const Extended upperLimit = static_cast<Single>(criteria.UpperErrorLimit);

  std::array<CompactPlan, kPlanCount> accepted;
  std::size_t count = 0;
  for (std::int32_t n = kMinSampleSize; n <= kMaxSampleSize; ++n) {
    for (std::int32_t d = 0; d <= n; ++d) {
      const std::int64_t lower = RiskPercent(LowerRiskFromCumulative(lowerSums.At(n, d)));
      if (static_cast<Extended>(lower) > lowerLimit) continue;
      const std::int64_t upper = RiskPercent(upperSums.At(n, d));
      if (static_cast<Extended>(upper) > upperLimit) continue;
      accepted[count++] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(d),
                           static_cast<std::int16_t>(upper), static_cast<std::int16_t>(lower)};
    }
    if (onProgress) onProgress();
  }
  return Expand(accepted, count);
}

}  // namespace lqas

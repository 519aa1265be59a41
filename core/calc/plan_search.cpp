// SPDX-License-Identifier: MIT
#include "calc/plan_search.h"

#include <array>

#include "calc/cumulative_binomial_table.h"
#include "calc/risk_percents.h"
#include "calc/standard_complement.h"

namespace lqas {

namespace {

using TPercents = std::array<std::int32_t, kPlanCount>;

// Whether plan k of the tables' order passes both limits. The limits are
// compared with the percents as reals held as Single; a whole percent and a
// limit of at most 2^24 compare the same as integers, and a greater limit
// is beyond every percent either way.
struct TLimits {
  std::int32_t Lower, Upper;

  bool Pass(std::int32_t lower, std::int32_t upper) const { return (lower <= Lower) & (upper <= Upper); }
};

std::size_t CountPassing(const TPercents& lower, const TPercents& upper, TLimits limits) {
  std::size_t count = 0;
  for (std::size_t k = 0; k < kPlanCount; ++k) count += limits.Pass(lower[k], upper[k]) ? 1 : 0;
  return count;
}

}  // namespace

// The percents of all 4,995 plans are worked out first, several sums at a
// time, and counted, so that the result is allocated once at its size.
TSamplingPlans FindSamplingPlans(const TPlanCriteria& criteria, const std::function<void()>& onProgress) {
  const TCumulativeBinomialTables sums =
      CumulativeBinomialTables(QFromStandard(criteria.LowerStandard), QFromStandard(criteria.UpperStandard));
  TPercents lower;
  TPercents upper;
  LowerRiskPercents(sums.First.Sums(), lower);
  RiskPercents(sums.Second.Sums(), upper);

  const TLimits limits{criteria.LowerErrorLimit, criteria.UpperErrorLimit};
  TSamplingPlans plans;
  plans.reserve(CountPassing(lower, upper, limits));
  std::size_t k = 0;
  for (std::int32_t n = kMinSampleSize; n <= kMaxSampleSize; ++n) {
    for (std::int32_t d = 0; d <= n; ++d, ++k)
      if (limits.Pass(lower[k], upper[k])) plans.push_back({n, d, upper[k], lower[k]});
    if (onProgress) onProgress();
  }
  return plans;
}

}  // namespace lqas

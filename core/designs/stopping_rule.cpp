// SPDX-License-Identifier: MIT
#include "designs/stopping_rule.h"

namespace lqas {

// Turns a curtailed plan's thresholds into stopping counts and checks the running totals against
// them.
std::optional<std::int32_t> PositivesThatStop(const TCurtailedPlan& plan) {
  if (plan.Curtailment == TCurtailment::Below) return std::nullopt;
  return plan.DHigh + 1;
}

std::optional<std::int32_t> NegativesThatStop(const TCurtailedPlan& plan) {
  if (plan.Curtailment == TCurtailment::Above) return std::nullopt;
  // With n = 20 and d_low = 5, the 15th negative leaves at most 5 positives.
  return plan.Lot.SampleSize - plan.DLow;
}

bool StopsAtModerate(const TCurtailedPlan& plan) {
  return plan.Curtailment == TCurtailment::Full && plan.DLow < plan.DHigh;
}

bool StopsAfter(const TCurtailedPlan& plan, std::int32_t interviewed, std::int32_t positives) {
  const std::int32_t negatives = interviewed - positives;
  const std::int32_t mostPositives = positives + (plan.Lot.SampleSize - interviewed);
  if (const auto stop = PositivesThatStop(plan); stop && positives >= *stop) return true;
  if (const auto stop = NegativesThatStop(plan); stop && negatives >= *stop) return true;
  // Both extremes must be out of reach: d_low is already passed, and d_high holds even if everyone
  // still to be interviewed is positive.
  return StopsAtModerate(plan) && positives > plan.DLow && mostPositives <= plan.DHigh;
}

}  // namespace lqas

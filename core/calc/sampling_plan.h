// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "calc/domain_limits.h"

namespace lqas {

// One accepted plan: sample n cases, classify the lot as above the standard
// when more than d positives turn up.
struct TSamplingPlan {
  std::int32_t SampleSize = 0;
  std::int32_t DecisionRule = 0;
  std::int64_t UpperRisk = 0;  // whole percent
  std::int64_t LowerRisk = 0;

  friend bool operator==(const TSamplingPlan&, const TSamplingPlan&) = default;
};

using TSamplingPlans = std::vector<TSamplingPlan>;

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// The plan search for an area of known size N: the plans (n, d), n from 10
// to min(99, N), whose hypergeometric risks, in exact whole percent, stay
// within the error levels. Without a population the binomial search of
// plan_search.h applies.

#include <cstdint>
#include <functional>

#include "calc/plan_criteria.h"
#include "calc/sampling_plan.h"

namespace lqas {

struct TFinitePopulation {
  std::int64_t Size = 0;            // N, 1 … kMaxPopulationSize
  std::int64_t LowerPositives = 0;  // K at the lower standard, ⌈N × lower / 100⌉
  std::int64_t UpperPositives = 0;  // K at the upper standard
};

// Plans in the order of FindSamplingPlans; onProgress runs after each n.
TSamplingPlans FindFinitePopulationPlans(const TPlanCriteria& criteria, const TFinitePopulation& population,
                                         const std::function<void()>& onProgress = {});

}  // namespace lqas

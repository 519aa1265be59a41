// SPDX-License-Identifier: MIT
#pragma once

#include "calc/plan_criteria.h"
#include "calc/sampling_plan.h"

namespace lqas::reference {

// The plan search exactly as defined, with nothing cached: every (n, d)
// pair goes through PlanRisks, which recomputes every ln k! from scratch.
// The yardstick the shipped search is checked and timed against.
TSamplingPlans LiteralFindSamplingPlans(const TPlanCriteria& criteria);

}  // namespace lqas::reference

// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "calc/plan_criteria.h"
#include "calc/sampling_plan.h"

namespace lqas {

// Every plan with n in 10 … 99 and d in 0 … n whose risks, rounded to whole
// percent, stay within the error limits (a risk equal to its limit passes),
// ordered by n, then d. onProgress, if set, runs once after each n: 90 times.
TSamplingPlans FindSamplingPlans(const TPlanCriteria& criteria, const std::function<void()>& onProgress = {});

}  // namespace lqas

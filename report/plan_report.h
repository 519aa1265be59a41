// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "calc/plan_criteria.h"
#include "calc/sampling_plan.h"

namespace lqas {

// The fixed-width text of one calculation: heading, the four inputs echoed,
// then the plan table or the "No plans found!" block. 8-bit text, every line
// ended by CR LF, columns aligned with spaces for a fixed-pitch font.
std::string FormatPlanReport(const TPlanCriteria& criteria, const TSamplingPlans& plans);

}  // namespace lqas

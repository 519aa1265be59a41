// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "calc/sampling_plan.h"

namespace lqas {

// The plans as CSV for spreadsheets and scripts: a header
// "n,d,upper_risk,lower_risk", then one line per plan, LF line ends.
std::string FormatPlanCsv(const TSamplingPlans& plans);

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/plan_criteria.h"
#include "calc/sampling_plan.h"

namespace lqas {

// The fixed-width text of one calculation: heading, the four inputs echoed,
// then the plan table or the "No plans found!" block. 8-bit text, every line
// ended by CR LF, columns aligned with spaces for a fixed-pitch font. For
// an area of known size the line "    Population size : N" follows the
// standards.
// What the report says when no plan meets the levels; front ends that list
// plans their own way say the same.
inline constexpr std::string_view kNoPlansFound = "No plans found!";

std::string FormatPlanReport(const TPlanCriteria& criteria, const TSamplingPlans& plans,
                             std::optional<std::int64_t> populationSize = std::nullopt);

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// The Plans page's requests: its fields are the standards, the error
// levels and the population as typed.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <variant>
#include <vector>

#include "input/plan_criteria_reader.h"
#include "web_surface/oc_answers.h"

namespace lqas {

// "plans": {"count":N,"upper-error-level":10,"lower-error-level":10,
// "population":1000 or null}, the plans then in rows, four numbers each
// (n, d, upper risk, lower risk); or the fields' faults, every one at once.
nlohmann::json AnswerPlans(const nlohmann::json& request, std::vector<std::int32_t>& rows);

// "plans-csv": {"csv":…} as `lqas plans --format csv` writes it.
nlohmann::json AnswerPlansCsv(const nlohmann::json& request);

// "curve": one plan's ("sample-size", "decision-rule") curve at every
// 0.2 % with its risks at the standards, laid out for a plot of "width" ×
// "height": {"points":[[hundredths, millionths],…],"upperRisk":7,
// "lowerRisk":8,…the layout…}.
nlohmann::json AnswerCurve(const nlohmann::json& request, TCurveCache& curves);

}  // namespace lqas

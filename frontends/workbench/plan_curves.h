// SPDX-License-Identifier: MIT
#pragma once

// The curve of one plan as the pages draw it, and its legend text.

#include <cstdint>
#include <optional>

#include "calc/plan_criteria.h"
#include "plot/oc_plot_layout.h"
#include "workbench/oc_plot_widget.h"

namespace lqas {

// Fine enough that the steepest curve (n = 99) looks smooth, coarse enough
// that three redraw well within a frame: 501 points.
inline constexpr std::int32_t kCurveStepHundredths = 20;

// "n = 19, d = 12" and ", N = 1,000" for a finite area.
QString PlanLabel(std::int32_t n, std::int32_t d, std::optional<std::int64_t> populationSize);

TPlotCurve PlanCurve(std::int32_t n, std::int32_t d, std::optional<std::int64_t> populationSize);

TOcPlotMarks MarksFor(const TPlanCriteria& criteria);

}  // namespace lqas

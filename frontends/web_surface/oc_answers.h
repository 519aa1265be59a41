// SPDX-License-Identifier: MIT
#pragma once

// The Operating characteristic page's requests: up to three plans, each
// read from its fields as typed (n, d, population) with the page's
// shared step, standards and error levels.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "calc/operating_characteristic.h"
#include "input/plan_criteria_reader.h"
#include "plot/oc_plot_layout.h"

namespace lqas {

// The last plan's curve at every 0.2 %, for a plot: a keystroke in the
// standards or the error levels mostly keeps the plan, and its curve does
// not depend on them.
class TCurveCache {
 public:
  const std::vector<TOcPoint>& Points(std::int32_t n, std::int32_t d, std::optional<std::int64_t> population);

 private:
  std::int32_t n_ = -1, d_ = -1;
  std::optional<std::int64_t> population_;
  std::vector<TOcPoint> points_;
};

// The curves laid out for the page's plot of width × height against the
// standards and error levels of fields.
TOcPlotLayout OcPlotOf(const std::vector<std::vector<TOcPoint>>& curves, const TPlanFields& fields,
                       double width, double height, const TOcPlotTextSizes& texts);

// "oc": {"n":19,"d":12,"r":13,"population":null,"upperRisk":7,
// "lowerRisk":8,"lower":"50","upper":"80","rows":[["0.00","1.000000"],…]}
// with the figures of `lqas oc`'s table, or the first fault.
nlohmann::json AnswerOc(const nlohmann::json& request);

// "oc-csv": {"csv":…} as `lqas oc --format=csv` writes the plan's table.
nlohmann::json AnswerOcCsv(const nlohmann::json& request);

// "oc-plot": the "plans" given (each as to "oc", the first's standards and
// levels marked) laid out for a plot of "width" × "height", the two mark
// labels ("lower-label-width", "upper-label-width", "label-height") and
// the legend ("legend-width", "legend-height") where the core's placement
// hides the least; a size of 0 leaves that text out. No plan: no lines.
nlohmann::json AnswerOcPlot(const nlohmann::json& request, TCurveCache& curves);

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// An operating-characteristic plot's layout for the page to draw, in
// pixels to a tenth: enough for a drawing and far shorter than every digit.

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "plot/oc_plot_layout.h"

namespace lqas {

// The margins the page's plots leave for their tick labels and titles.
inline constexpr TPlotMargins kPagePlotMargins{.Left = 48, .Top = 14, .Right = 14, .Bottom = 42};

// [[x, y], …]
nlohmann::json PlotLineJson(const std::vector<TPlotPoint>& line);

// {"area":[left,top,width,height],"xTicks":[[value,position],…],"yTicks":…,
// "standards":[x,…],"marks":[{"from":…,"to":…,"pAbove":10,"lower":true}],
// "crossings":[[x,y],…],"lines":[…],"labels":[[…],…],"legend":[…] or null}
nlohmann::json PlotLayoutJson(const TOcPlotLayout& layout);

}  // namespace lqas

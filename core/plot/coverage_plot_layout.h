// SPDX-License-Identifier: MIT
#pragma once

// The geometry of a coverage chart: a slot per indicator along x, coverage
// in percent (0 … 100) up y, each indicator's overall coverage a point
// with its 95 % interval as a bar and its two standards as short lines
// across the slot. Pixel coordinates of a chart of a given size, y growing
// downwards.

#include <optional>
#include <vector>

#include "calc/area_classification.h"
#include "plot/oc_plot_layout.h"

namespace lqas {

struct TCoverageBar {
  std::optional<TOverallCoverage> Overall{};    // none when no area has n ≥ 1
  double LowerStandard = 0, UpperStandard = 0;  // percent
};

struct TCoverageMark {
  double Center = 0;  // the slot's middle, x
  double SlotLeft = 0, SlotWidth = 0;
  std::optional<TPlotPoint> Point{};       // the coverage
  std::optional<TPlotLine> Interval{};     // vertical, low to high
  double CapHalfWidth = 0;                 // of the interval's ends
  TPlotLine LowerStandard, UpperStandard;  // horizontal across the slot
};

struct TCoveragePlotLayout {
  double Left = 0, Top = 0, Width = 0, Height = 0;  // the plotting area
  std::vector<TAxisTick> YTicks{};
  std::vector<TCoverageMark> Marks{};  // in the indicators' order
};

TCoveragePlotLayout LayOutCoveragePlot(const std::vector<TCoverageBar>& bars, double width, double height,
                                       const TPlotMargins& margins);

}  // namespace lqas

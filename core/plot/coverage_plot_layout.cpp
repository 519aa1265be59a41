// SPDX-License-Identifier: MIT
#include "plot/coverage_plot_layout.h"

#include <algorithm>

#include "plot/axis_ticks.h"

namespace lqas {

namespace {

// Turns coverage bars into pixel positions for drawing. The margins are taken off first, the y
// scale and its ticks follow from the height left, and the width is then shared out in equal
// slots, one per bar.
constexpr int kMaxTicks = 11;           // 0, 10, … 100 when there is room
constexpr double kMinTickSpacing = 28;  // pixels between labelled ticks
constexpr double kMaxCapHalfWidth = 8;
constexpr double kStandardShare = 0.35;  // of the slot, either side of its middle

}  // namespace

TCoveragePlotLayout LayOutCoveragePlot(const std::vector<TCoverageBar>& bars, double width, double height,
                                       const TPlotMargins& margins) {
  TCoveragePlotLayout layout;
  layout.Left = margins.Left;
  layout.Top = margins.Top;
  layout.Width = std::max(0.0, width - margins.Left - margins.Right);
  layout.Height = std::max(0.0, height - margins.Top - margins.Bottom);
  // The range runs from bottom to top, so 0 % lies at the larger y.
  const TLinearScale y{
      .DomainLow = 0, .DomainHigh = 100, .RangeLow = layout.Top + layout.Height, .RangeHigh = layout.Top};
  // A height of 100 allows 4 ticks, which NiceTicks turns into 0, 50 and 100. The lower bound of 2
  // holds even with no height.
  const int fitting = std::clamp(static_cast<int>(layout.Height / kMinTickSpacing) + 1, 2, kMaxTicks);
  for (const double value : NiceTicks(0, 100, fitting)) layout.YTicks.push_back({value, y.Map(value)});
  // Keeps the axis for an empty chart and avoids dividing by zero bars below.
  if (bars.empty()) return layout;
  const double slot = layout.Width / static_cast<double>(bars.size());
  for (std::size_t k = 0; k < bars.size(); ++k) {
    const TCoverageBar& bar = bars[k];
    TCoverageMark mark;
    mark.SlotLeft = layout.Left + slot * static_cast<double>(k);
    mark.SlotWidth = slot;
    mark.Center = mark.SlotLeft + slot / 2;
    // Caps shrink in slots under 48 pixels: a slot of 30 gives 5.
    mark.CapHalfWidth = std::min(kMaxCapHalfWidth, slot / 6);
    const double half = slot * kStandardShare;
    const auto across = [&](double percent) {
      // A standard outside 0 … 100 is drawn at the nearer edge.
      const double at = y.Map(std::clamp(percent, 0.0, 100.0));
      return TPlotLine{{mark.Center - half, at}, {mark.Center + half, at}};
    };
    mark.LowerStandard = across(bar.LowerStandard);
    mark.UpperStandard = across(bar.UpperStandard);
    if (bar.Overall) {
      // Coverage is a fraction, the standards are already percent: 0.85 is placed at 85.
      mark.Point = TPlotPoint{mark.Center, y.Map(bar.Overall->Coverage * 100)};
      // An interval with one end missing is left out, while the point stays.
      if (bar.Overall->Low && bar.Overall->High)
        mark.Interval = TPlotLine{{mark.Center, y.Map(*bar.Overall->Low * 100)},
                                  {mark.Center, y.Map(*bar.Overall->High * 100)}};
    }
    layout.Marks.push_back(mark);
  }
  return layout;
}

}  // namespace lqas

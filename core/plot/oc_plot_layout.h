// SPDX-License-Identifier: MIT
#pragma once

// The geometry of an operating-characteristic plot: P(classified above)
// in percent against the true level in percent, both 0 … 100, with the
// standards as vertical lines and the error levels marked on them. All in
// the pixel coordinates of a plot of a given size, y growing downwards.

#include <cstdint>
#include <optional>
#include <vector>

#include "calc/operating_characteristic.h"
#include "plot/label_placement.h"

namespace lqas {

struct TPlotPoint {
  double X = 0, Y = 0;
  friend bool operator==(const TPlotPoint&, const TPlotPoint&) = default;
};

struct TPlotLine {
  TPlotPoint From, To;
};

struct TAxisTick {
  double Value = 0;     // percent
  double Position = 0;  // pixels along the axis
};

struct TOcPlotMarks {
  std::optional<double> LowerStandard{}, UpperStandard{};  // percent
  std::int32_t UpperErrorLevel = kDefaultErrorLevel, LowerErrorLevel = kDefaultErrorLevel;
};

// Room around the plotting area for tick labels, titles and the legend,
// measured by whoever paints the text.
struct TPlotMargins {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// An error level where it is read: the largest P(above) the lower
// standard allows, the smallest one the upper standard allows.
struct TErrorMark {
  TPlotLine Line;
  double PAbovePercent = 0;
  bool AtLowerStandard = true;
};

// The texts drawn inside the plotting area, as whoever paints them
// measures them: a label per error mark (lower first, as ErrorMarks) and
// the legend's box.
struct TOcPlotTextSizes {
  std::vector<TPlotSize> MarkLabels{};
  std::optional<TPlotSize> Legend{};
};

struct TOcPlotLayout {
  double Left = 0, Top = 0, Width = 0, Height = 0;  // the plotting area
  std::vector<TAxisTick> XTicks{}, YTicks{};
  std::vector<std::vector<TPlotPoint>> Curves{};  // one polyline per curve, in its order
  std::vector<TPlotLine> StandardLines{};         // lower first
  std::vector<TErrorMark> ErrorMarks{};
  std::vector<TPlotPoint> Crossings{};  // where each curve meets each standard
  // Where the texts go, each where it hides the least of the marks, the
  // standard lines and the curves: a box per mark label, and the legend.
  std::vector<TPlotBox> MarkLabels{};
  std::optional<TPlotBox> Legend{};
};

// P(above) at a level between the points, by straight lines, as a
// proportion; the points ascend by level.
double PAboveAtLevel(const std::vector<TOcPoint>& points, double levelPercent);

TOcPlotLayout LayOutOcPlot(const std::vector<std::vector<TOcPoint>>& curves, const TOcPlotMarks& marks,
                           double width, double height, const TPlotMargins& margins,
                           const TOcPlotTextSizes& texts = {});

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "plot/oc_plot_layout.h"

#include <algorithm>

#include "plot/axis_ticks.h"

namespace lqas {

namespace {

constexpr int kMaxTicks = 11;              // 0, 10, … 100 when there is room
constexpr double kMinTickSpacing = 36;     // pixels between labelled ticks
constexpr double kErrorMarkHalfWidth = 8;  // pixels either side of the standard

double LevelPercent(const TOcPoint& point) { return point.LevelHundredths / 100.0; }
double PAbovePercent(const TOcPoint& point) { return point.PAboveMillionths / 10'000.0; }

std::vector<TAxisTick> Ticks(const TLinearScale& scale, double length) {
  const int fitting = std::clamp(static_cast<int>(length / kMinTickSpacing) + 1, 2, kMaxTicks);
  std::vector<TAxisTick> ticks;
  for (const double value : NiceTicks(scale.DomainLow, scale.DomainHigh, fitting))
    ticks.push_back({value, scale.Map(value)});
  return ticks;
}

}  // namespace

double PAboveAtLevel(const std::vector<TOcPoint>& points, double levelPercent) {
  if (points.empty()) return 0;
  const auto after =
      std::lower_bound(points.begin(), points.end(), levelPercent,
                       [](const TOcPoint& p, double level) { return LevelPercent(p) < level; });
  if (after == points.begin()) return PAbovePercent(points.front()) / 100;
  if (after == points.end()) return PAbovePercent(points.back()) / 100;
  const TOcPoint& right = *after;
  const TOcPoint& left = *(after - 1);
  const double t = (levelPercent - LevelPercent(left)) / (LevelPercent(right) - LevelPercent(left));
  return (PAbovePercent(left) + t * (PAbovePercent(right) - PAbovePercent(left))) / 100;
}

TOcPlotLayout LayOutOcPlot(const std::vector<std::vector<TOcPoint>>& curves, const TOcPlotMarks& marks,
                           double width, double height, const TPlotMargins& margins) {
  TOcPlotLayout layout;
  layout.Left = margins.Left;
  layout.Top = margins.Top;
  layout.Width = std::max(width - margins.Left - margins.Right, 1.0);
  layout.Height = std::max(height - margins.Top - margins.Bottom, 1.0);
  const TLinearScale x{0, 100, layout.Left, layout.Left + layout.Width};
  const TLinearScale y{0, 100, layout.Top + layout.Height, layout.Top};
  layout.XTicks = Ticks(x, layout.Width);
  layout.YTicks = Ticks(y, layout.Height);

  for (const std::vector<TOcPoint>& curve : curves) {
    std::vector<TPlotPoint>& line = layout.Curves.emplace_back();
    line.reserve(curve.size());
    for (const TOcPoint& point : curve)
      line.push_back({x.Map(LevelPercent(point)), y.Map(PAbovePercent(point))});
  }

  const auto addStandard = [&](double standard, bool lower) {
    const double at = x.Map(std::clamp(standard, 0.0, 100.0));
    layout.StandardLines.push_back({{at, y.Map(0)}, {at, y.Map(100)}});
    const double pAbove = lower ? marks.LowerErrorLevel : 100.0 - marks.UpperErrorLevel;
    const double markY = y.Map(pAbove);
    layout.ErrorMarks.push_back(
        {{{at - kErrorMarkHalfWidth, markY}, {at + kErrorMarkHalfWidth, markY}}, pAbove, lower});
    for (const std::vector<TOcPoint>& curve : curves)
      if (!curve.empty()) layout.Crossings.push_back({at, y.Map(100 * PAboveAtLevel(curve, standard))});
  };
  if (marks.LowerStandard) addStandard(*marks.LowerStandard, true);
  if (marks.UpperStandard) addStandard(*marks.UpperStandard, false);
  return layout;
}

}  // namespace lqas

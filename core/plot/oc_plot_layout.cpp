// SPDX-License-Identifier: MIT
#include "plot/oc_plot_layout.h"

#include <algorithm>

#include "plot/axis_ticks.h"

namespace lqas {

namespace {

constexpr int kMaxTicks = 11;              // 0, 10, … 100 when there is room
constexpr double kMinTickSpacing = 36;     // pixels between labelled ticks
constexpr double kErrorMarkHalfWidth = 8;  // pixels either side of the standard
constexpr double kLabelGap = 4;            // between a mark and its label
constexpr double kAreaInset = 2;           // texts keep off the frame
constexpr double kLegendInset = 8;

double LevelPercent(const TOcPoint& point) { return point.LevelHundredths / 100.0; }
double PAbovePercent(const TOcPoint& point) { return point.PAboveMillionths / 10'000.0; }

std::vector<TAxisTick> Ticks(const TLinearScale& scale, double length) {
  const int fitting = std::clamp(static_cast<int>(length / kMinTickSpacing) + 1, 2, kMaxTicks);
  std::vector<TAxisTick> ticks;
  for (const double value : NiceTicks(scale.DomainLow, scale.DomainHigh, fitting))
    ticks.push_back({value, scale.Map(value)});
  return ticks;
}

// Beside the mark, above or below it, on either side, then a line of text
// further up or down at a time, then the same beside the other standard
// lines: the first free place is the one nearest the mark. The lower mark
// sits low on the left of most curves and the upper high on the right, so
// at each distance each tries first the side where curves leave room.
std::vector<TPlotBox> MarkLabelCandidates(const TErrorMark& mark, const TPlotSize& size, const TPlotBox& area,
                                          const std::vector<TPlotLine>& standardLines) {
  std::vector<double> rights{mark.Line.To.X + kLabelGap}, lefts{mark.Line.From.X - kLabelGap - size.Width};
  for (const TPlotLine& line : standardLines) {
    rights.push_back(line.From.X + kLabelGap);
    lefts.push_back(line.From.X - kLabelGap - size.Width);
  }
  const double y = mark.Line.From.Y;
  const double step = std::max(size.Height, 1.0);
  const int steps = static_cast<int>(area.Height / step) + 1;
  std::vector<TPlotBox> candidates;
  for (std::size_t anchor = 0; anchor < rights.size(); ++anchor) {
    for (int k = 0; k < steps; ++k) {
      const double above = y - kLabelGap - size.Height - k * step, below = y + kLabelGap + k * step;
      const TPlotBox rightAbove{rights[anchor], above, size.Width, size.Height},
          rightBelow{rights[anchor], below, size.Width, size.Height},
          leftAbove{lefts[anchor], above, size.Width, size.Height},
          leftBelow{lefts[anchor], below, size.Width, size.Height};
      if (mark.AtLowerStandard)
        candidates.insert(candidates.end(), {rightAbove, rightBelow, leftAbove, leftBelow});
      else
        candidates.insert(candidates.end(), {leftBelow, leftAbove, rightBelow, rightAbove});
    }
  }
  return candidates;
}

// The corners first, where a rising curve leaves the top left and the
// bottom right free, then the middles of the sides and the centre.
std::vector<TPlotBox> LegendCandidates(const TPlotBox& area, const TPlotSize& size) {
  const double left = area.Left + kLegendInset, right = area.Right() - kLegendInset - size.Width;
  const double top = area.Top + kLegendInset, bottom = area.Bottom() - kLegendInset - size.Height;
  const double middleX = (left + right) / 2, middleY = (top + bottom) / 2;
  const double w = size.Width, h = size.Height;
  return {{left, top, w, h},     {right, bottom, w, h},  {right, top, w, h},
          {left, bottom, w, h},  {middleX, top, w, h},   {middleX, bottom, w, h},
          {left, middleY, w, h}, {right, middleY, w, h}, {middleX, middleY, w, h}};
}

void PlaceTexts(TOcPlotLayout& layout, const TOcPlotTextSizes& texts) {
  const TPlotBox area{layout.Left + kAreaInset, layout.Top + kAreaInset, layout.Width - 2 * kAreaInset,
                      layout.Height - 2 * kAreaInset};
  TPlotObstacles obstacles{
      .StandardLines = layout.StandardLines, .Crossings = layout.Crossings, .Curves = &layout.Curves};
  for (const TErrorMark& mark : layout.ErrorMarks) obstacles.Marks.push_back(mark.Line);
  const std::size_t labels = std::min(texts.MarkLabels.size(), layout.ErrorMarks.size());
  for (std::size_t i = 0; i < labels; ++i) {
    const TPlotBox box = LeastHidingPlace(
        MarkLabelCandidates(layout.ErrorMarks[i], texts.MarkLabels[i], area, layout.StandardLines), area,
        obstacles);
    layout.MarkLabels.push_back(box);
    obstacles.Placed.push_back(box);
  }
  if (texts.Legend) layout.Legend = LeastHidingPlace(LegendCandidates(area, *texts.Legend), area, obstacles);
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
                           double width, double height, const TPlotMargins& margins,
                           const TOcPlotTextSizes& texts) {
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
  PlaceTexts(layout, texts);
  return layout;
}

}  // namespace lqas

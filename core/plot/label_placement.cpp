// SPDX-License-Identifier: MIT
#include "plot/label_placement.h"

#include <algorithm>
#include <limits>

#include "plot/oc_plot_layout.h"

namespace lqas {

namespace {

// Hiding a placed box or a mark is worse than any number of curve pieces;
// a standard line or a crossing is worse than a curve running behind.
constexpr double kPlacedWeight = 1e6;
constexpr double kMarkWeight = 1e6;
constexpr double kStandardWeight = 1e3;
constexpr double kCrossingWeight = 1e3;
constexpr double kCurveSegmentWeight = 1;

bool Inside(const TPlotBox& box, const TPlotPoint& p) {
  return p.X >= box.Left && p.X <= box.Right() && p.Y >= box.Top && p.Y <= box.Bottom();
}

// Keeps the box inside the area where it fits; a box larger than the area
// is aligned with its top left corner.
TPlotBox MovedInside(TPlotBox box, const TPlotBox& area) {
  box.Left = std::max(area.Left, std::min(box.Left, area.Right() - box.Width));
  box.Top = std::max(area.Top, std::min(box.Top, area.Bottom() - box.Height));
  return box;
}

}  // namespace

bool Overlap(const TPlotBox& a, const TPlotBox& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

// Liang–Barsky: clip the segment's parameter range to each of the four
// sides in turn; whatever is left lies inside.
bool Crosses(const TPlotBox& box, const TPlotPoint& a, const TPlotPoint& b) {
  double low = 0, high = 1;
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.X - box.Left, box.Right() - a.X, a.Y - box.Top, box.Bottom() - a.Y};
  for (int side = 0; side < 4; ++side) {
    if (p[side] == 0) {
      if (q[side] < 0) return false;
      continue;
    }
    const double t = q[side] / p[side];
    if (p[side] < 0)
      low = std::max(low, t);
    else
      high = std::min(high, t);
    if (low > high) return false;
  }
  return true;
}

double HiddenWeight(const TPlotBox& box, const TPlotObstacles& obstacles) {
  double weight = 0;
  for (const TPlotBox& placed : obstacles.Placed)
    if (Overlap(box, placed)) weight += kPlacedWeight;
  for (const TPlotLine& mark : obstacles.Marks)
    if (Crosses(box, mark.From, mark.To)) weight += kMarkWeight;
  for (const TPlotLine& line : obstacles.StandardLines)
    if (Crosses(box, line.From, line.To)) weight += kStandardWeight;
  for (const TPlotPoint& crossing : obstacles.Crossings)
    if (Inside(box, crossing)) weight += kCrossingWeight;
  if (obstacles.Curves)
    for (const std::vector<TPlotPoint>& curve : *obstacles.Curves)
      for (std::size_t i = 1; i < curve.size(); ++i)
        if (Crosses(box, curve[i - 1], curve[i])) weight += kCurveSegmentWeight;
  return weight;
}

TPlotBox LeastHidingPlace(const std::vector<TPlotBox>& candidates, const TPlotBox& area,
                          const TPlotObstacles& obstacles) {
  TPlotBox best{};
  double bestWeight = std::numeric_limits<double>::infinity();
  for (const TPlotBox& candidate : candidates) {
    const TPlotBox box = MovedInside(candidate, area);
    const double weight = HiddenWeight(box, obstacles);
    if (weight < bestWeight) {
      best = box;
      bestWeight = weight;
    }
  }
  return best;
}

}  // namespace lqas

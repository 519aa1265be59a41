// SPDX-License-Identifier: MIT
#pragma once

// Where a box of text goes inside a plot so that it hides as little as it
// can: of a few candidate places, the one that covers the fewest things,
// weighed by how much each thing matters to the reader.

#include <vector>

namespace lqas {

struct TPlotPoint;
struct TPlotLine;

struct TPlotSize {
  double Width = 0, Height = 0;
};

struct TPlotBox {
  double Left = 0, Top = 0, Width = 0, Height = 0;

  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
};

bool Overlap(const TPlotBox& a, const TPlotBox& b);
// Whether the segment from a to b passes through the box (or touches it).
bool Crosses(const TPlotBox& box, const TPlotPoint& a, const TPlotPoint& b);

// What a label must not hide. Boxes already placed (other labels, the
// legend) and marks are never to be covered where any candidate avoids
// them; standard lines and crossings come next; curves last, by how much
// of them a box covers.
struct TPlotObstacles {
  std::vector<TPlotBox> Placed{};
  std::vector<TPlotLine> Marks{}, StandardLines{};
  std::vector<TPlotPoint> Crossings{};
  const std::vector<std::vector<TPlotPoint>>* Curves = nullptr;
};

// The weight of what a box at that place would hide; 0 hides nothing.
double HiddenWeight(const TPlotBox& box, const TPlotObstacles& obstacles);

// The first of the candidates with the least hidden weight, each moved
// inside `area` first where it fits there.
TPlotBox LeastHidingPlace(const std::vector<TPlotBox>& candidates, const TPlotBox& area,
                          const TPlotObstacles& obstacles);

}  // namespace lqas

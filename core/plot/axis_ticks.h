// SPDX-License-Identifier: MIT
#pragma once

// Linear scales and round tick values for a plot axis.

#include <vector>

namespace lqas {

// Maps a value interval onto a pixel interval; the pixel end may be the
// smaller one (a y axis grows upwards).
struct TLinearScale {
  double DomainLow = 0, DomainHigh = 1;
  double RangeLow = 0, RangeHigh = 1;

  double Map(double value) const;
  double Invert(double position) const;
};

// The step 1, 2 or 5 × 10^k that gives at most maxTicks ticks over
// [low, high] (at least one step when the interval is empty).
double NiceStep(double low, double high, int maxTicks);

// The multiples of NiceStep within [low, high], ends included.
std::vector<double> NiceTicks(double low, double high, int maxTicks);

}  // namespace lqas

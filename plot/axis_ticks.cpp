// SPDX-License-Identifier: MIT
#include "plot/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace lqas {

double TLinearScale::Map(double value) const {
  const double span = DomainHigh - DomainLow;
  if (span == 0) return RangeLow;
  return RangeLow + (value - DomainLow) / span * (RangeHigh - RangeLow);
}

double TLinearScale::Invert(double position) const {
  const double span = RangeHigh - RangeLow;
  if (span == 0) return DomainLow;
  return DomainLow + (position - RangeLow) / span * (DomainHigh - DomainLow);
}

double NiceStep(double low, double high, int maxTicks) {
  const double span = std::max(high - low, 1e-12);
  const int intervals = std::max(maxTicks - 1, 1);
  const double rough = span / intervals;
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    // A hair of slack, so that 100 / 10 is a step of 10 and not 20.
    if (factor * magnitude >= rough * (1 - 1e-9)) return factor * magnitude;
  }
  return 10 * magnitude;
}

std::vector<double> NiceTicks(double low, double high, int maxTicks) {
  const double step = NiceStep(low, high, maxTicks);
  std::vector<double> ticks;
  const double first = std::ceil(low / step - 1e-9);
  for (double k = first;; ++k) {
    const double value = k * step;
    if (value > high + step * 1e-9) break;
    // Multiples of a decimal step, written as k × step, carry binary noise;
    // rounding to the step's own precision keeps labels clean.
    ticks.push_back(std::round(value / step) * step);
  }
  return ticks;
}

}  // namespace lqas

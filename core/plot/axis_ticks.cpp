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
  // A tick is k × step; below 1 it is formed as an integer over a power of
  // ten, the one rounding that gives the double nearest the decimal (3 ×
  // 0.2 would be 0.6000000000000001).
  const int exponent = static_cast<int>(std::floor(std::log10(step) + 1e-9));
  const double scale = std::pow(10.0, std::abs(std::min(exponent, 0)));
  const double units = std::round(step * scale);
  std::vector<double> ticks;
  for (double k = std::ceil(low / step - 1e-9);; ++k) {
    const double value = k * units / scale;
    if (value > high + step * 1e-9) break;
    ticks.push_back(value);
  }
  return ticks;
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "designs/ratio_pmf.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace lqas {

namespace {

// m × 2^e with m in [0.5, 1), or m = 0.
struct TScaled {
  double Mantissa = 1;
  int Exponent = 0;
};

TScaled Times(TScaled w, double factor) {
  int shift = 0;
  const double mantissa = std::frexp(w.Mantissa * factor, &shift);
  return {mantissa, w.Exponent + shift};
}

// The weights scaled so that the largest is about 1, then to a sum of 1.
template <class Weights>
std::vector<double> Normalised(const Weights& weights) {
  int top = std::numeric_limits<int>::min();
  for (const TScaled& w : weights)
    if (w.Mantissa > 0) top = std::max(top, w.Exponent);
  std::vector<double> terms;
  terms.reserve(weights.size());
  double total = 0;
  for (const TScaled& w : weights) {
    terms.push_back(w.Mantissa > 0 ? std::ldexp(w.Mantissa, w.Exponent - top) : 0.0);
    total += terms.back();
  }
  for (double& term : terms) term /= total;
  return terms;
}

// Below this many binary orders under the mode a weight is lost beside it.
constexpr int kNegligibleOrders = 1100;

}  // namespace

std::vector<double> PmfFromRatios(std::int64_t last, const std::function<double(std::int64_t)>& ratio) {
  std::vector<TScaled> weights;
  weights.reserve(static_cast<std::size_t>(last) + 1);
  weights.push_back({0.5, 1});
  for (std::int64_t x = 0; x < last; ++x) weights.push_back(Times(weights.back(), ratio(x)));
  return Normalised(weights);
}

TWindowPmf PmfAroundMode(std::int64_t last, std::int64_t mode, const std::function<double(std::int64_t)>& ratio) {
  std::deque<TScaled> weights{{0.5, 1}};
  const int floorExponent = 1 - kNegligibleOrders;
  for (std::int64_t x = mode; x < last; ++x) {
    const TScaled next = Times(weights.back(), ratio(x));
    if (next.Mantissa == 0 || next.Exponent < floorExponent) break;
    weights.push_back(next);
  }
  std::int64_t first = mode;
  while (first > 0) {
    const TScaled next = Times(weights.front(), 1 / ratio(first - 1));
    if (next.Mantissa == 0 || next.Exponent < floorExponent) break;
    weights.push_front(next);
    --first;
  }
  return {first, Normalised(weights)};
}

}  // namespace lqas

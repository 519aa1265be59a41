// SPDX-License-Identifier: MIT
#pragma once

// A distribution on 0 … last in double from the ratios of neighbouring
// terms, w(x + 1) / w(x). Each weight carries its own binary exponent
// while the ratios are multiplied, so that no term underflows or
// overflows on the way (a falling then rising pmf keeps its far end);
// only the final scaling to a sum of 1 may take the smallest below
// double's range. Each term's relative error grows by a few ulps a step.

#include <cstdint>
#include <functional>
#include <vector>

namespace lqas {

struct TWindowPmf {
  std::int64_t First = 0;     // the value of Terms[0]
  std::vector<double> Terms;  // non-negative, summing to 1
};

// Every term of 0 … last; ratio(x) = w(x + 1) / w(x) for 0 ≤ x < last,
// finite and positive.
std::vector<double> PmfFromRatios(std::int64_t last, const std::function<double(std::int64_t)>& ratio);

// Only the terms around a unimodal distribution's mode that double can
// tell from 0 beside it (above 2^−1100 of the mode's weight): the
// binomial mixing weights of a large η.
TWindowPmf PmfAroundMode(std::int64_t last, std::int64_t mode, const std::function<double(std::int64_t)>& ratio);

}  // namespace lqas

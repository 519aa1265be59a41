// SPDX-License-Identifier: MIT
#pragma once

// The input-independent part of every binomial term, read from the
// generated table so that no backend evaluates ln or exp.

#include <array>
#include <cstdint>

#include "arithmetic/extended_arithmetic.h"
#include "calc/binomial_coefficient_data.h"

namespace lqas {

// ln k!, for 0 ≤ k ≤ 99.
inline double LogFactorial(std::int32_t k) { return kLogFactorials[static_cast<std::size_t>(k)]; }

// C(n, i) = exp(ln n! − (ln (n−i)! + ln i!)) for 0 ≤ i ≤ n ≤ 99, unpacked
// once per process and stored by i, then n: the order the running sums of
// a whole table walk it.
class TBinomialCoefficients {
 public:
  TBinomialCoefficients();

  const Extended& At(std::int32_t n, std::int32_t i) const { return byTermThenSize_[i][n]; }

 private:
  std::array<std::array<Extended, kLogFactorialCount>, kLogFactorialCount> byTermThenSize_{};
};

const TBinomialCoefficients& BinomialCoefficients();

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// The sum of a rule's two risks, lower risk P(X > d) at the lower standard
// plus upper risk P(X ≤ d) at the upper, as an exact fraction, for ranking
// rules whose floating sums are too close to order. Standards are exact
// decimals, so that a tie the mathematics makes (d and n − 1 − d when the
// standards add up to 100 %) is a tie here.

#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <optional>

#include "calc/sampling_plan.h"

namespace lqas {

// A standard in percent, Digits × 10^−Places.
struct TExactStandard {
  std::int64_t Digits = 0;
  std::int32_t Places = 0;  // 0 … kMaxExactPlaces
};

inline constexpr std::int32_t kMaxExactPlaces = 12;

// The numerators of every d's sum over one common denominator, so that
// sums compare as integers.
struct TExactRuleSums {
  std::array<boost::multiprecision::cpp_int, kMaxSampleSize + 1> Numerators{};
};

// Binomial, p = standard / 100, n 1 … 99.
TExactRuleSums ExactBinomialRuleSums(std::int32_t n, const TExactStandard& lower,
                                     const TExactStandard& upper);

// Hypergeometric in an area of N holding the given positives at each
// standard.
TExactRuleSums ExactHypergeometricRuleSums(std::int32_t n, std::int64_t lowerPositives,
                                           std::int64_t upperPositives, std::int64_t population);

}  // namespace lqas

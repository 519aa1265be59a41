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
#include <map>
#include <utility>

#include "calc/sampling_plan.h"

namespace lqas {

// A standard in percent, Digits × 10^−Places.
struct TExactStandard {
  std::int64_t Digits = 0;
  std::int32_t Places = 0;  // 0 … kMaxExactPlaces
};

inline constexpr std::int32_t kMaxExactPlaces = 12;

// The numerators of every d's sum over one common denominator, so that
// sums compare as integers (only with each other: the denominator is left
// out).
struct TExactRuleSums {
  std::array<boost::multiprecision::cpp_int, kMaxSampleSize + 1> Numerators{};
};

// The exact terms of one n (1 … 99), each standard's worked out when first
// asked for and kept: the cells of one n in a rule grid share their
// standards (a target is another's lower standard), and the terms are
// most of the work.
class ExactRuleTerms {
 public:
  explicit ExactRuleTerms(std::int32_t n) : n_(n) {}

  // Binomial, p = standard / 100. Valid until the next call.
  const TExactRuleSums& BinomialSums(const TExactStandard& lower, const TExactStandard& upper);

  // Hypergeometric in an area of N holding the given positives at each
  // standard, scaled by n! (the order of the sums is all that is asked).
  // Valid until the next call.
  const TExactRuleSums& HypergeometricSums(std::int64_t lowerPositives, std::int64_t upperPositives,
                                           std::int64_t population);

 private:
  using TTerms = std::array<boost::multiprecision::cpp_int, kMaxSampleSize + 1>;

  const TTerms& Binomial(std::int64_t digits, std::int32_t places);
  const TTerms& Hypergeometric(std::int64_t positives, std::int64_t population);
  const TExactRuleSums& Sums(const TTerms& lower, const TTerms& upper);
  template <class AFactor, class BFactor>
  void FillTerms(TTerms& terms, AFactor aFactor, BFactor bFactor);

  std::int32_t n_;
  std::map<std::pair<std::int64_t, std::int32_t>, TTerms> binomial_;        // by digits at places
  std::map<std::pair<std::int64_t, std::int64_t>, TTerms> hypergeometric_;  // by K and N
  TExactRuleSums sums_;
  boost::multiprecision::cpp_int above_, atMost_, aProduct_, scratch_;
  TTerms coefficients_{}, bProducts_{};  // C(n, i), once; one standard's B_j
};

}  // namespace lqas

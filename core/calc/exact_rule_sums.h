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

// The terms of one standard, every x = 0 … n, all scaled alike.
using TExactTerms = std::array<boost::multiprecision::cpp_int, kMaxSampleSize + 1>;

// Orders the sums of one pair of standards. S(b) − S(a) for a < b is the
// sum of upper − lower terms over a < i ≤ b, so that a comparison costs
// only the terms between the two rules.
class ExactRuleOrder {
 public:
  ExactRuleOrder(const TExactTerms& lower, const TExactTerms& upper, boost::multiprecision::cpp_int& scratch)
      : lower_(&lower), upper_(&upper), scratch_(&scratch) {}

  // Whether rule a's sum is below rule b's.
  bool Below(std::int32_t a, std::int32_t b) const;

 private:
  const TExactTerms* lower_;
  const TExactTerms* upper_;
  boost::multiprecision::cpp_int* scratch_;
};

// The exact terms of one n (1 … 99), each standard's worked out when first
// asked for and kept: the cells of one n in a rule grid share their
// standards (a target is another's lower standard), and the terms are
// most of the work.
class ExactRuleTerms {
 public:
  explicit ExactRuleTerms(std::int32_t n) : n_(n) {}

  // Binomial, p = standard / 100. Valid while these terms live.
  ExactRuleOrder BinomialOrder(const TExactStandard& lower, const TExactStandard& upper);

  // Hypergeometric in an area of N holding the given positives at each
  // standard, scaled by n! (the order of the sums is all that is asked).
  // Valid while these terms live.
  ExactRuleOrder HypergeometricOrder(std::int64_t lowerPositives, std::int64_t upperPositives,
                                     std::int64_t population);

 private:
  using TTerms = TExactTerms;

  const TTerms& Binomial(std::int64_t digits, std::int32_t places);
  const TTerms& Hypergeometric(std::int64_t positives, std::int64_t population);
  template <class AFactor, class BFactor>
  void FillTerms(TTerms& terms, AFactor aFactor, BFactor bFactor);

  std::int32_t n_;
  std::map<std::pair<std::int64_t, std::int32_t>, TTerms> binomial_;        // by digits at places
  std::map<std::pair<std::int64_t, std::int64_t>, TTerms> hypergeometric_;  // by K and N
  boost::multiprecision::cpp_int aProduct_, scratch_, difference_;
  TTerms coefficients_{}, bProducts_{};  // C(n, i), once; one standard's B_j
};

}  // namespace lqas

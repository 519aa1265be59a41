// SPDX-License-Identifier: MIT
#include "calc/exact_rule_sums.h"

#include <algorithm>

namespace lqas {

namespace {

using boost::multiprecision::cpp_int;

using TTerms = std::array<cpp_int, kMaxSampleSize + 1>;

cpp_int PowerOfTen(std::int32_t e) {
  cpp_int p = 1;
  for (std::int32_t k = 0; k < e; ++k) p *= 10;
  return p;
}

// C(n, i) a^i b^(n−i) for i = 0 … n: the binomial terms at p = a / (a + b)
// times (a + b)^n.
TTerms BinomialTerms(std::int32_t n, const cpp_int& a, const cpp_int& b) {
  TTerms terms{};
  std::array<cpp_int, kMaxSampleSize + 1> bPowers{};
  bPowers[0] = 1;
  for (std::int32_t i = 1; i <= n; ++i) bPowers[i] = bPowers[i - 1] * b;
  cpp_int coefficient = 1, aPower = 1;
  for (std::int32_t i = 0; i <= n; ++i) {
    terms[i] = coefficient * aPower * bPowers[n - i];
    coefficient = coefficient * (n - i) / (i + 1);
    aPower *= a;
  }
  return terms;
}

// C(K, x) C(N − K, n − x) for x = 0 … n: the hypergeometric terms times
// C(N, n), each binomial from its neighbour.
TTerms HypergeometricTerms(std::int32_t n, std::int64_t positives, std::int64_t population) {
  const std::int64_t negatives = population - positives;
  std::array<cpp_int, kMaxSampleSize + 1> ofPositives{}, ofNegatives{};
  ofPositives[0] = ofNegatives[0] = 1;
  for (std::int32_t k = 0; k < n; ++k) {
    ofPositives[k + 1] = k < positives ? ofPositives[k] * (positives - k) / (k + 1) : cpp_int(0);
    ofNegatives[k + 1] = k < negatives ? ofNegatives[k] * (negatives - k) / (k + 1) : cpp_int(0);
  }
  TTerms terms{};
  for (std::int32_t x = 0; x <= n; ++x) terms[x] = ofPositives[x] * ofNegatives[n - x];
  return terms;
}

// Σ_{i > d} lower + Σ_{i ≤ d} upper for every d.
TExactRuleSums SumsFromTerms(std::int32_t n, const TTerms& lower, const TTerms& upper) {
  TExactRuleSums sums;
  cpp_int above = 0, atMost = 0;
  for (std::int32_t i = 0; i <= n; ++i) above += lower[i];
  for (std::int32_t d = 0; d <= n; ++d) {
    above -= lower[d];
    atMost += upper[d];
    sums.Numerators[d] = above + atMost;
  }
  return sums;
}

}  // namespace

TExactRuleSums ExactBinomialRuleSums(std::int32_t n, const TExactStandard& lower,
                                     const TExactStandard& upper) {
  // Both as counts of 10^−places of a percent, over 100 × 10^places.
  const std::int32_t places = std::max(lower.Places, upper.Places);
  const cpp_int whole = 100 * PowerOfTen(places);
  const cpp_int lowerDigits = lower.Digits * PowerOfTen(places - lower.Places);
  const cpp_int upperDigits = upper.Digits * PowerOfTen(places - upper.Places);
  return SumsFromTerms(n, BinomialTerms(n, lowerDigits, whole - lowerDigits),
                       BinomialTerms(n, upperDigits, whole - upperDigits));
}

TExactRuleSums ExactHypergeometricRuleSums(std::int32_t n, std::int64_t lowerPositives,
                                           std::int64_t upperPositives, std::int64_t population) {
  return SumsFromTerms(n, HypergeometricTerms(n, lowerPositives, population),
                       HypergeometricTerms(n, upperPositives, population));
}

}  // namespace lqas

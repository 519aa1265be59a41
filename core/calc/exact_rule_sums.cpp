// SPDX-License-Identifier: MIT
#include "calc/exact_rule_sums.h"

#include <algorithm>

namespace lqas {

namespace {

std::int64_t PowerOfTen(std::int32_t e) {
  std::int64_t p = 1;
  for (std::int32_t k = 0; k < e; ++k) p *= 10;
  return p;
}

}  // namespace

// C(n, i) A_i B_(n−i) for i = 0 … n, A_i and B_j being the products of
// the first i and j factors, each of which fits a limb: products only, so
// each term costs two multiplications.
template <class AFactor, class BFactor>
void ExactRuleTerms::FillTerms(TTerms& terms, AFactor aFactor, BFactor bFactor) {
  if (coefficients_[0] == 0) {
    coefficients_[0] = 1;
    for (std::int32_t i = 0; i < n_; ++i)
      coefficients_[i + 1] =
          coefficients_[i] * static_cast<std::uint64_t>(n_ - i) / static_cast<std::uint64_t>(i + 1);
  }
  bProducts_[0] = 1;
  for (std::int32_t j = 0; j < n_; ++j) bProducts_[j + 1] = bProducts_[j] * bFactor(j);
  aProduct_ = 1;
  for (std::int32_t i = 0; i <= n_; ++i) {
    // Into a kept number first: a product into one of its own factors
    // would take a copy.
    scratch_ = aProduct_ * coefficients_[i];
    terms[i] = scratch_ * bProducts_[n_ - i];
    aProduct_ *= aFactor(i);
  }
}

// C(n, i) a^i b^(n−i) with b = 100 × 10^places − a: the binomial terms at
// p = a / (a + b) times (a + b)^n, with a + b ≤ 10^14.
const ExactRuleTerms::TTerms& ExactRuleTerms::Binomial(std::int64_t a, std::int32_t places) {
  auto [found, added] = binomial_.try_emplace({a, places});
  if (added) {
    const auto b = static_cast<std::uint64_t>(100 * PowerOfTen(places) - a);
    FillTerms(
        found->second, [a](std::int32_t) { return static_cast<std::uint64_t>(a); },
        [b](std::int32_t) { return b; });
  }
  return found->second;
}

// C(n, x) K!/(K − x)! (N − K)!/(N − K − n + x)!: the hypergeometric terms
// C(K, x) C(N − K, n − x) times n!, the same factor for every standard of
// this n and N, so that the sums keep their order. A falling factorial
// past its start is 0, as is the term.
const ExactRuleTerms::TTerms& ExactRuleTerms::Hypergeometric(std::int64_t positives,
                                                             std::int64_t population) {
  auto [found, added] = hypergeometric_.try_emplace({positives, population});
  if (added) {
    const auto falling = [](std::int64_t from) {
      return
          [from](std::int32_t k) { return static_cast<std::uint64_t>(std::max<std::int64_t>(0, from - k)); };
    };
    FillTerms(found->second, falling(positives), falling(population - positives));
  }
  return found->second;
}

// Σ_{i > d} lower + Σ_{i ≤ d} upper for every d, into the kept sums, whose
// numbers keep their room from one call to the next.
const TExactRuleSums& ExactRuleTerms::Sums(const TTerms& lower, const TTerms& upper) {
  above_ = 0;
  atMost_ = 0;
  for (std::int32_t i = 0; i <= n_; ++i) above_ += lower[i];
  for (std::int32_t d = 0; d <= n_; ++d) {
    above_ -= lower[d];
    atMost_ += upper[d];
    sums_.Numerators[d] = above_;
    sums_.Numerators[d] += atMost_;
  }
  return sums_;
}

const TExactRuleSums& ExactRuleTerms::BinomialSums(const TExactStandard& lower, const TExactStandard& upper) {
  // Both as counts of 10^−places of a percent, over 100 × 10^places.
  const std::int32_t places = std::max(lower.Places, upper.Places);
  const TTerms& atLower = Binomial(lower.Digits * PowerOfTen(places - lower.Places), places);
  const TTerms& atUpper = Binomial(upper.Digits * PowerOfTen(places - upper.Places), places);
  return Sums(atLower, atUpper);
}

const TExactRuleSums& ExactRuleTerms::HypergeometricSums(std::int64_t lowerPositives,
                                                         std::int64_t upperPositives,
                                                         std::int64_t population) {
  const TTerms& atLower = Hypergeometric(lowerPositives, population);
  const TTerms& atUpper = Hypergeometric(upperPositives, population);
  return Sums(atLower, atUpper);
}

}  // namespace lqas

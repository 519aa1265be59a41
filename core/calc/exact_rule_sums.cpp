// SPDX-License-Identifier: MIT
#include "calc/exact_rule_sums.h"

#include <algorithm>

namespace lqas {

using boost::multiprecision::cpp_int;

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

bool ExactRuleOrder::Below(std::int32_t a, std::int32_t b) const {
  const std::int32_t from = std::min(a, b), to = std::max(a, b);
  cpp_int& difference = *scratch_;  // S(to) − S(from)
  difference = 0;
  for (std::int32_t i = from + 1; i <= to; ++i) {
    difference += (*upper_)[i];
    difference -= (*lower_)[i];
  }
  return a < b ? difference > 0 : difference < 0;
}

ExactRuleOrder ExactRuleTerms::BinomialOrder(const TExactStandard& lower, const TExactStandard& upper) {
  // Both as counts of 10^−places of a percent, over 100 × 10^places.
  const std::int32_t places = std::max(lower.Places, upper.Places);
  const TTerms& atLower = Binomial(lower.Digits * PowerOfTen(places - lower.Places), places);
  const TTerms& atUpper = Binomial(upper.Digits * PowerOfTen(places - upper.Places), places);
  return {atLower, atUpper, difference_};
}

ExactRuleOrder ExactRuleTerms::HypergeometricOrder(std::int64_t lowerPositives, std::int64_t upperPositives,
                                                   std::int64_t population) {
  const TTerms& atLower = Hypergeometric(lowerPositives, population);
  const TTerms& atUpper = Hypergeometric(upperPositives, population);
  return {atLower, atUpper, difference_};
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "designs/binomial_pmf.h"

#include "designs/ratio_pmf.h"

namespace lqas {

using boost::multiprecision::cpp_int;

namespace {

// 0 < odds = p / (1 − p) < ∞.
std::vector<double> BinomialFromOdds(std::int64_t n, double odds) {
  return PmfFromRatios(n, [&](std::int64_t x) { return static_cast<double>(n - x) / static_cast<double>(x + 1) * odds; });
}

}  // namespace

std::vector<double> BinomialPmf(std::int64_t n, double p) {
  if (p <= 0) return PointMass(n, 0);
  if (p >= 1) return PointMass(n, n);
  return BinomialFromOdds(n, p / (1 - p));
}

// The odds rounded once, from the exact level.
std::vector<double> BinomialPmf(std::int64_t n, const TExactRational& p) {
  if (p == 0) return PointMass(n, 0);
  if (p == 1) return PointMass(n, n);
  return BinomialFromOdds(n, TExactRational(p / (1 - p)).convert_to<double>());
}

TExactPmf ExactBinomialPmf(std::int64_t n, const TExactRational& p) {
  const cpp_int& positive = numerator(p);
  const cpp_int& total = denominator(p);
  const cpp_int negative = total - positive;
  // Powers of the negative weight from the top down, of the positive one
  // from the bottom up, and C(n, x) by its exact running product.
  std::vector<cpp_int> negativePowers(static_cast<std::size_t>(n) + 1);
  negativePowers[0] = 1;
  for (std::int64_t j = 1; j <= n; ++j) negativePowers[j] = negativePowers[j - 1] * negative;
  TExactPmf pmf{.Numerators = std::vector<cpp_int>(static_cast<std::size_t>(n) + 1),
                .Denominator = boost::multiprecision::pow(total, static_cast<unsigned>(n))};
  cpp_int coefficient = 1, positivePower = 1;
  for (std::int64_t x = 0; x <= n; ++x) {
    pmf.Numerators[x] = coefficient * positivePower * negativePowers[n - x];
    coefficient = coefficient * (n - x) / (x + 1);
    positivePower *= positive;
  }
  return pmf;
}

}  // namespace lqas

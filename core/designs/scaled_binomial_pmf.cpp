// SPDX-License-Identifier: MIT
#include "designs/scaled_binomial_pmf.h"

#include <algorithm>

#include "designs/binomial_pmf.h"
#include "designs/ratio_pmf.h"

namespace lqas {

using boost::multiprecision::cpp_int;

std::vector<double> ScaledBinomialPmf(std::int32_t m, const TExactRational& p, std::int64_t eta) {
  if (eta == 0 || p == 0 || p == 1) return BinomialPmf(m, p);
  const double pd = p.convert_to<double>();
  const double odds = TExactRational(p / (1 - p)).convert_to<double>();
  const std::int64_t mode = std::min<std::int64_t>(eta, static_cast<std::int64_t>(static_cast<double>(eta + 1) * pd));
  // The coverages double can tell from nothing: a few hundred standard
  // deviations at most, however large η is.
  const TWindowPmf coverage = PmfAroundMode(eta, mode, [&](std::int64_t i) {
    return static_cast<double>(eta - i) / static_cast<double>(i + 1) * odds;
  });
  std::vector<double> pmf(static_cast<std::size_t>(m) + 1);
  for (std::size_t j = 0; j < coverage.Terms.size(); ++j) {
    const double level = static_cast<double>(coverage.First + static_cast<std::int64_t>(j)) / static_cast<double>(eta);
    const std::vector<double> given = BinomialPmf(m, level);
    for (std::size_t x = 0; x < pmf.size(); ++x) pmf[x] += coverage.Terms[j] * given[x];
  }
  return pmf;
}

namespace {

// M_r = E[i^r] Q^r for i ~ Binomial(η, P / Q), r = 0 … m: the sum over s of
// S(r, s) η(η − 1)…(η − s + 1) P^s Q^(r − s), S the Stirling numbers of
// the second kind, one row kept at a time.
std::vector<cpp_int> ScaledMoments(std::int32_t m, const cpp_int& positive, const cpp_int& total, std::int64_t eta) {
  std::vector<cpp_int> factorial(static_cast<std::size_t>(m) + 1), totalPowers(static_cast<std::size_t>(m) + 1);
  factorial[0] = totalPowers[0] = 1;
  for (std::int32_t s = 1; s <= m; ++s) {
    factorial[s] = factorial[s - 1] * (eta - (s - 1)) * positive;
    totalPowers[s] = totalPowers[s - 1] * total;
  }
  std::vector<cpp_int> moments(static_cast<std::size_t>(m) + 1), stirling(static_cast<std::size_t>(m) + 1);
  stirling[0] = 1;
  moments[0] = 1;
  for (std::int32_t r = 1; r <= m; ++r) {
    for (std::int32_t s = r; s >= 1; --s) stirling[s] = s * stirling[s] + stirling[s - 1];
    stirling[0] = 0;
    for (std::int32_t s = 1; s <= r; ++s) moments[r] += stirling[s] * factorial[s] * totalPowers[r - s];
  }
  return moments;
}

}  // namespace

// P(x) = C(m, x) Σ_j C(m − x, j) (−1)^j E[c^(x + j)], every term over (Qη)^m.
TExactPmf ExactScaledBinomialPmf(std::int32_t m, const TExactRational& p, std::int64_t eta) {
  if (eta == 0 || p == 0 || p == 1) return ExactBinomialPmf(m, p);
  const std::vector<cpp_int> moments = ScaledMoments(m, numerator(p), denominator(p), eta);
  const cpp_int scale = denominator(p) * eta;
  std::vector<cpp_int> scalePowers(static_cast<std::size_t>(m) + 1);
  scalePowers[0] = 1;
  for (std::int32_t j = 1; j <= m; ++j) scalePowers[j] = scalePowers[j - 1] * scale;
  TExactPmf pmf{.Numerators = std::vector<cpp_int>(static_cast<std::size_t>(m) + 1), .Denominator = scalePowers[m]};
  cpp_int outer = 1;  // C(m, x)
  for (std::int32_t x = 0; x <= m; ++x) {
    cpp_int sum = 0, inner = 1;  // C(m − x, j)
    for (std::int32_t j = 0; j <= m - x; ++j) {
      const cpp_int term = inner * moments[x + j] * scalePowers[m - x - j];
      if (j % 2 == 0)
        sum += term;
      else
        sum -= term;
      inner = inner * (m - x - j) / (j + 1);
    }
    pmf.Numerators[x] = outer * sum;
    outer = outer * (m - x) / (x + 1);
  }
  return pmf;
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "designs/beta_binomial_pmf.h"

#include "designs/binomial_pmf.h"
#include "designs/ratio_pmf.h"

namespace lqas {

using boost::multiprecision::cpp_int;

namespace {

// At these two levels a or b of the beta would be 0 and the coverage does not vary, so the callers
// answer with the binomial's point mass.
bool Degenerate(const TExactRational& p) { return p == 0 || p == 1; }

std::vector<double> WholeClusters(std::int32_t m, const TExactRational& p) {
  std::vector<double> pmf(static_cast<std::size_t>(m) + 1);
  pmf[0] = TExactRational(1 - p).convert_to<double>();
  // Added rather than assigned, because with m = 0 both outcomes share entry 0, which must then
  // total 1.
  pmf[m] += p.convert_to<double>();
  return pmf;
}

// Over p's own denominator Q the two numerators are Q − P and P, which sum to Q even when m = 0
// puts both in one entry.
TExactPmf ExactWholeClusters(std::int32_t m, const TExactRational& p) {
  TExactPmf pmf{.Numerators = std::vector<cpp_int>(static_cast<std::size_t>(m) + 1), .Denominator = denominator(p)};
  pmf.Numerators[0] = denominator(p) - numerator(p);
  pmf.Numerators[m] += numerator(p);
  return pmf;
}

}  // namespace

// ρ = 0 has to leave first, since a and b divide by ρ. ρ = 1 would make both 0, and the ratio's
// divisor would vanish at x = m − 1.
std::vector<double> BetaBinomialPmf(std::int32_t m, const TExactRational& p, const TExactRational& rho) {
  if (rho == 0 || Degenerate(p)) return BinomialPmf(m, p);
  if (rho == 1) return WholeClusters(m, p);
  const double a = TExactRational(p * (1 - rho) / rho).convert_to<double>();
  const double b = TExactRational((1 - p) * (1 - rho) / rho).convert_to<double>();
  // Each ratio is P(x + 1) / P(x). For p = 1/2, ρ = 1/3, m = 2, a = b = 1 and both ratios are 1,
  // so 0, 1 and 2 positives are equally likely.
  return PmfFromRatios(m, [&](std::int64_t x) {
    return (static_cast<double>(m - x) * (a + static_cast<double>(x))) /
           (static_cast<double>(x + 1) * (b + static_cast<double>(m - x - 1)));
  });
}

TExactPmf ExactBetaBinomialPmf(std::int32_t m, const TExactRational& p, const TExactRational& rho) {
  if (rho == 0 || Degenerate(p)) return ExactBinomialPmf(m, p);
  if (rho == 1) return ExactWholeClusters(m, p);
  // a = P(R − r) / (Q r), b = (Q − P)(R − r) / (Q r) for p = P / Q, ρ = r / R.
  const cpp_int q = denominator(p) * numerator(rho);
  const cpp_int shared = denominator(rho) - numerator(rho);
  // For p = 1/2, ρ = 1/3, m = 2 this gives q = a = b = 2, numerators 8, 8, 8 and denominator 4 · 6
  // = 24. The fractions are left unreduced.
  const cpp_int a = numerator(p) * shared, b = (denominator(p) - numerator(p)) * shared;
  // Rising products of a's and b's factors, A(A + q)…, up to m factors.
  std::vector<cpp_int> aRising(static_cast<std::size_t>(m) + 1), bRising(static_cast<std::size_t>(m) + 1);
  aRising[0] = bRising[0] = 1;
  for (std::int32_t i = 0; i < m; ++i) {
    aRising[i + 1] = aRising[i] * (a + i * q);
    bRising[i + 1] = bRising[i] * (b + i * q);
  }
  TExactPmf pmf{.Numerators = std::vector<cpp_int>(static_cast<std::size_t>(m) + 1), .Denominator = 1};
  for (std::int32_t t = 0; t < m; ++t) pmf.Denominator *= a + b + t * q;
  cpp_int coefficient = 1;
  for (std::int32_t x = 0; x <= m; ++x) {
    pmf.Numerators[x] = coefficient * aRising[x] * bRising[m - x];
    // Multiplying before dividing keeps the integer division exact: the product is C(m, x + 1)
    // times (x + 1).
    coefficient = coefficient * (m - x) / (x + 1);
  }
  return pmf;
}

}  // namespace lqas

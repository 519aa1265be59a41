// SPDX-License-Identifier: MIT
#include "calc/hypergeometric_risks.h"

#include <algorithm>
#include <cmath>

namespace lqas {

namespace {

using boost::multiprecision::cpp_int;

// The x with a non-zero probability: at least n − (N − K), at most K.
std::int32_t LowestCount(const THypergeometric& h) {
  return static_cast<std::int32_t>(std::max<std::int64_t>(0, h.SampleSize - (h.Population - h.Positives)));
}
std::int32_t HighestCount(const THypergeometric& h) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(h.SampleSize, h.Positives));
}

cpp_int Binomial(std::int64_t n, std::int64_t k) {
  if (k < 0 || k > n) return 0;
  cpp_int c = 1;
  for (std::int64_t i = 1; i <= k; ++i) c = c * (n - k + i) / i;  // exact at every step
  return c;
}

}  // namespace

TExactTails ExactHypergeometricTails(const THypergeometric& h, std::int32_t d) {
  const std::int64_t negatives = h.Population - h.Positives;
  TExactTails tails;
  for (std::int32_t x = LowestCount(h); x <= HighestCount(h); ++x) {
    const cpp_int ways = Binomial(h.Positives, x) * Binomial(negatives, h.SampleSize - x);
    (x <= d ? tails.AtMost : tails.Above) += ways;
  }
  tails.Total = Binomial(h.Population, h.SampleSize);
  return tails;
}

std::int64_t ExactRounded(const cpp_int& numerator, const cpp_int& denominator, std::int64_t scale) {
  cpp_int quotient, remainder;
  boost::multiprecision::divide_qr(cpp_int(numerator * scale), denominator, quotient, remainder);
  auto rounded = quotient.convert_to<std::int64_t>();
  const cpp_int twice = remainder * 2;
  if (twice > denominator || (twice == denominator && (rounded & 1))) ++rounded;
  return rounded;
}

// Weights this large are scaled down by kRescale: a power of two, so that
// every weight keeps its bits and only ones far below the largest can
// lose theirs. Without it the weights grow like (K / (N − K))^n and
// overflow near 100 % in a large area.
constexpr double kRescaleAbove = 0x1p+600;
constexpr int kRescaleExponent = -600;

// Term weights relative to the lowest possible count, from the ratio of
// neighbouring terms, (K − x)(n − x) / ((x + 1)(N − K − n + x + 1)); each
// weight carries at most four roundings per step.
TApproximateTails ApproximateHypergeometricTails(const THypergeometric& h) {
  const std::int32_t low = LowestCount(h), high = HighestCount(h);
  std::array<double, kMaxSampleSize + 1> weight{};
  weight[low] = 1;
  for (std::int32_t x = low; x < high; ++x) {
    const double ratio =
        (static_cast<double>(h.Positives - x) * (h.SampleSize - x)) /
        (static_cast<double>(x + 1) * static_cast<double>(h.Population - h.Positives - h.SampleSize + x + 1));
    weight[x + 1] = weight[x] * ratio;
    if (weight[x + 1] > kRescaleAbove)
      for (std::int32_t k = low; k <= x + 1; ++k) weight[k] = std::ldexp(weight[k], kRescaleExponent);
  }
  double total = 0;
  for (std::int32_t x = low; x <= high; ++x) total += weight[x];
  TApproximateTails tails;
  double below = 0;
  for (std::int32_t d = 0; d <= h.SampleSize; ++d) {
    below += weight[d];
    tails.AtMost[d] = below / total;
  }
  // Summed the other way, the upper tail may come out an ulp or two above
  // 1 where the lowest terms are negligible.
  double above = 0;
  for (std::int32_t d = h.SampleSize; d >= 0; --d) {
    tails.Above[d] = std::min(1.0, above / total);
    above += weight[d];
  }
  return tails;
}

std::int64_t AbovePercent(const THypergeometric& h, const TApproximateTails& tails, std::int32_t d) {
  return WholePercent(tails.Above[d], [&] {
    const TExactTails exact = ExactHypergeometricTails(h, d);
    return ExactPercent(exact.Above, exact.Total);
  });
}

std::int64_t AtMostPercent(const THypergeometric& h, const TApproximateTails& tails, std::int32_t d) {
  return WholePercent(tails.AtMost[d], [&] {
    const TExactTails exact = ExactHypergeometricTails(h, d);
    return ExactPercent(exact.AtMost, exact.Total);
  });
}

std::int64_t PositivesAtHundredths(std::int64_t population, std::int32_t hundredths) {
  return (population * hundredths + kWholeHundredths - 1) / kWholeHundredths;
}

}  // namespace lqas

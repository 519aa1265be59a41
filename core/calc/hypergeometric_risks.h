// SPDX-License-Identifier: MIT
#pragma once

// Risks in a finite population: n cases drawn without replacement from an
// area of N holding K positives, so that the number of positives found is
// hypergeometric(N, K, n). Risks are exact rationals; a plan's whole
// percentages come from a double evaluation wherever that cannot be on the
// wrong side of a half percent, and from the exact rational otherwise.

#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>

#include "calc/sampling_plan.h"

namespace lqas {

struct THypergeometric {
  std::int64_t Population = 0;  // N
  std::int64_t Positives = 0;   // K, 0 … N
  std::int32_t SampleSize = 0;  // n, 0 … min(N, kMaxSampleSize)
};

// P(X ≤ d) and P(X > d) as exact fractions over C(N, n).
struct TExactTails {
  boost::multiprecision::cpp_int AtMost, Above, Total;
};
TExactTails ExactHypergeometricTails(const THypergeometric& h, std::int32_t d);

// Nearest whole number of scale × numerator / denominator, halves to even.
std::int64_t ExactRounded(const boost::multiprecision::cpp_int& numerator,
                          const boost::multiprecision::cpp_int& denominator, std::int64_t scale);

// Nearest whole percent of numerator / denominator, halves to even.
inline std::int64_t ExactPercent(const boost::multiprecision::cpp_int& numerator,
                                 const boost::multiprecision::cpp_int& denominator) {
  return ExactRounded(numerator, denominator, 100);
}

// P(X ≤ d) and P(X > d) for every d = 0 … n in double, each tail summed
// from its own terms so that neither suffers cancellation. Relative error
// below 1e-12, or absolute below 1e-300 for the very smallest tails, whose
// terms the scaling that keeps the largest finite may take below double's
// range.
struct TApproximateTails {
  std::array<double, kMaxSampleSize + 1> AtMost{}, Above{};
};
TApproximateTails ApproximateHypergeometricTails(const THypergeometric& h);

// The whole percent of a probability known to within 1e-12 relative: the
// approximation decides unless it lies within 1e-9 percent of a half
// percent, where exactPercent() is asked instead.
template <class ExactPercentFn>
std::int64_t WholePercent(double probability, ExactPercentFn exactPercent) {
  constexpr double kDoubtful = 1e-9;
  const double percent = probability * 100;
  const double below = static_cast<double>(static_cast<std::int64_t>(percent));
  if (percent - below > 0.5 - kDoubtful && percent - below < 0.5 + kDoubtful) return exactPercent();
  return static_cast<std::int64_t>(below) + (percent - below > 0.5 ? 1 : 0);
}

// The whole-percent tails P(X > d) and P(X ≤ d) of h by WholePercent: from
// its approximate tails, from the exact fraction near a half percent.
std::int64_t AbovePercent(const THypergeometric& h, const TApproximateTails& tails, std::int32_t d);
std::int64_t AtMostPercent(const THypergeometric& h, const TApproximateTails& tails, std::int32_t d);

// ⌈N × level / 100 %⌉ for a level given in hundredths of a percent: whole
// numbers, so the count is exact.
std::int64_t PositivesAtHundredths(std::int64_t population, std::int32_t hundredths);

}  // namespace lqas

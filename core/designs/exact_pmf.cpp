// SPDX-License-Identifier: MIT
#include "designs/exact_pmf.h"

#include <algorithm>

namespace lqas {

using boost::multiprecision::cpp_int;

// Holds distributions as vectors indexed by count, adds independent copies by polynomial
// multiplication and sums tails from the result. The exact form stays in integers until a tail is
// asked for, and only then makes a rational.
TExactPmf ExactPointMass(std::int64_t last, std::int64_t value) {
  TExactPmf pmf{.Numerators = std::vector<cpp_int>(static_cast<std::size_t>(last) + 1)};
  pmf.Numerators[static_cast<std::size_t>(value)] = 1;
  return pmf;
}

std::vector<double> PointMass(std::int64_t last, std::int64_t value) {
  std::vector<double> pmf(static_cast<std::size_t>(last) + 1);
  pmf[static_cast<std::size_t>(value)] = 1;
  return pmf;
}

namespace {

template <class Term>
std::vector<Term> Convolved(const std::vector<Term>& a, const std::vector<Term>& b) {
  // Counts 0 … A and 0 … B add up to 0 … A + B, one entry fewer than both sizes together; neither
  // input may be empty.
  std::vector<Term> sum(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == 0) continue;
    for (std::size_t j = 0; j < b.size(); ++j)
      if (b[j] != 0) sum[i + j] += a[i] * b[j];
  }
  return sum;
}

}  // namespace

// One copy at a time: the growing lot times one small cluster costs less
// than squaring, whose factors are both large.
std::vector<double> ConvolutionPower(const std::vector<double>& one, std::int32_t k) {
  // The first copy is already in the lot, so the loop adds k − 1 more and k must be at least 1.
  std::vector<double> lot = one;
  for (std::int32_t j = 1; j < k; ++j) lot = Convolved(lot, one);
  return lot;
}

TExactPmf ConvolutionPower(const TExactPmf& one, std::int32_t k) {
  TExactPmf lot = one;
  for (std::int32_t j = 1; j < k; ++j) {
    lot.Numerators = Convolved(lot.Numerators, one.Numerators);
    // Products of numerators stand over the product of the denominators, so both must be updated
    // in the same step.
    lot.Denominator *= one.Denominator;
  }
  return lot;
}

TExactRational ExactAtMost(const TExactPmf& pmf, std::int64_t d) {
  cpp_int sum = 0;
  // A d past the last count is cut to the vector's end and takes in the whole distribution.
  const auto end = std::min<std::int64_t>(d + 1, static_cast<std::int64_t>(pmf.Numerators.size()));
  for (std::int64_t x = 0; x < end; ++x) sum += pmf.Numerators[static_cast<std::size_t>(x)];
  return TExactRational(sum, pmf.Denominator);
}

TExactRational ExactAbove(const TExactPmf& pmf, std::int64_t d) {
  cpp_int sum = 0;
  for (auto x = static_cast<std::size_t>(d + 1); x < pmf.Numerators.size(); ++x) sum += pmf.Numerators[x];
  return TExactRational(sum, pmf.Denominator);
}

}  // namespace lqas

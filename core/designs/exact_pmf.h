// SPDX-License-Identifier: MIT
#pragma once

// A distribution on 0 … n as integer numerators over one integer
// denominator, and the sum of k independent copies of one in double and
// exactly: the lot of k clusters. With one denominator the convolution is
// integer polynomial multiplication, with no gcd on the way.

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <vector>

#include "designs/cluster_mixing.h"

namespace lqas {

struct TExactPmf {
  std::vector<boost::multiprecision::cpp_int> Numerators;
  boost::multiprecision::cpp_int Denominator = 1;
};

// The point mass at value (of 0 … last): a degenerate level.
TExactPmf ExactPointMass(std::int64_t last, std::int64_t value);
std::vector<double> PointMass(std::int64_t last, std::int64_t value);

// The distribution of a sum of k independent copies.
std::vector<double> ConvolutionPower(const std::vector<double>& one, std::int32_t k);
TExactPmf ConvolutionPower(const TExactPmf& one, std::int32_t k);

// P(X ≤ d) and P(X > d) of an exact distribution, 0 ≤ d.
TExactRational ExactAtMost(const TExactPmf& pmf, std::int64_t d);
TExactRational ExactAbove(const TExactPmf& pmf, std::int64_t d);

}  // namespace lqas

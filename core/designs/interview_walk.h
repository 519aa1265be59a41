// SPDX-License-Identifier: MIT
#pragma once

// How a curtailed lot's people come, for the dynamic programme over
// interviews and positives: block after block (a cluster; each person of a
// simple random sample; the whole lot drawn from an area of N), the next
// person's chance of being positive depending only on what its block has
// shown so far. Built in double and in exact rationals from one recipe.

#include <cstdint>
#include <vector>

#include "designs/cluster_mixing.h"
#include "designs/curtailed_sampling.h"

namespace lqas {

// T is double, or cpp_int for the exact walk, whose chances at one point
// of a block share a denominator so that the programme adds and
// multiplies whole numbers only.
template <class T>
struct TInterviewWalk {
  std::int32_t Blocks = 1, BlockSize = 1;
  std::int32_t CheckEvery = 1;  // people between two looks at the class
  // After t people of the block with s positives, the next is positive
  // with chance Positive / Scale[t] and negative with Negative / Scale[t];
  // both at t (t + 1) / 2 + s, for t < BlockSize. Scale is 1 in double.
  std::vector<T> Positive{}, Negative{}, Scale{};

  static std::size_t At(std::int32_t positives, std::int32_t interviewed) {
    return static_cast<std::size_t>(interviewed) * (interviewed + 1) / 2 + positives;
  }
};

// A plan whose lot has E[N]: not the effective model. 0 ≤ level ≤ 100.
TInterviewWalk<double> InterviewWalk(const TCurtailedPlan& plan, const TExactDecimal& levelPercent);
TInterviewWalk<boost::multiprecision::cpp_int> ExactInterviewWalk(const TCurtailedPlan& plan,
                                                                  const TExactDecimal& levelPercent);

}  // namespace lqas

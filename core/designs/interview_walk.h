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

template <class T>
struct TInterviewWalk {
  std::int32_t Blocks = 1, BlockSize = 1;
  std::int32_t CheckEvery = 1;  // people between two looks at the class
  // The next person's chance after t people of the block with s positives,
  // at t (t + 1) / 2 + s, for t < BlockSize.
  std::vector<T> NextPositive{};

  const T& Chance(std::int32_t positives, std::int32_t interviewed) const {
    return NextPositive[static_cast<std::size_t>(interviewed) * (interviewed + 1) / 2 + positives];
  }
};

// A plan whose lot has E[N]: not the effective model. 0 ≤ level ≤ 100.
TInterviewWalk<double> InterviewWalk(const TCurtailedPlan& plan, const TExactDecimal& levelPercent);
TInterviewWalk<TExactRational> ExactInterviewWalk(const TCurtailedPlan& plan,
                                                  const TExactDecimal& levelPercent);

}  // namespace lqas

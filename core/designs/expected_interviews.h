// SPDX-License-Identifier: MIT
#pragma once

// E[N] of a curtailed plan: the sum over t = 0 … n − 1 of the chance that
// interviewing has not stopped after t people, by dynamic programming over
// interviews and positives (within the current block and before it).

#include "designs/interview_walk.h"

namespace lqas {

double ExpectedInterviews(const TInterviewWalk<double>& walk, const TCurtailedPlan& plan);
TExactRational ExpectedInterviews(const TInterviewWalk<boost::multiprecision::cpp_int>& walk,
                                  const TCurtailedPlan& plan);

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// E[N] of a curtailed plan: the sum over t = 0 … n − 1 of the chance that
// interviewing has not stopped after t people, by dynamic programming over
// interviews and positives (within the current block and before it).

#include "designs/interview_walk.h"

namespace lqas {

// T is double or TExactRational.
template <class T>
T ExpectedInterviews(const TInterviewWalk<T>& walk, const TCurtailedPlan& plan);

}  // namespace lqas

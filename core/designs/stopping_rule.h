// SPDX-License-Identifier: MIT
#pragma once

// When a curtailed plan stops: after t interviews with s positives, the
// full sample's class may already be certain, whatever the rest would say.

#include <cstdint>
#include <optional>

#include "designs/curtailed_sampling.h"

namespace lqas {

// Whether interviewing stops here (0 ≤ s ≤ t ≤ n): the class is certain
// and the plan's curtailment stops at that class.
bool StopsAfter(const TCurtailedPlan& plan, std::int32_t interviewed, std::int32_t positives);

// The positive that makes the class high (above) certain, d_high + 1; none
// when the plan does not stop there.
std::optional<std::int32_t> PositivesThatStop(const TCurtailedPlan& plan);
// The negative that makes the class low (below) certain, n − d_low; none
// when the plan does not stop there.
std::optional<std::int32_t> NegativesThatStop(const TCurtailedPlan& plan);
// Whether a three-class plan also stops once neither extreme can be reached.
bool StopsAtModerate(const TCurtailedPlan& plan);

}  // namespace lqas

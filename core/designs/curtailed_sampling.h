// SPDX-License-Identifier: MIT
#pragma once

// Curtailed sampling: interviewing stops once the full sample's class is
// certain. The class, the curve and both risks are the full plan's; only
// the number interviewed is random, and its expectation E[N] is exact, by
// dynamic programming over interviews and positives.

#include <cstdint>

#include "designs/lot_design.h"

namespace lqas {

enum class TCurtailment : std::uint8_t {
  Full,   // stop as soon as the class is certain, either way
  Above,  // stop only once the lot is certain to be classified high (above)
  Below,  // stop only once it is certain to be classified low (below)
};

enum class TCurtailCheck : std::uint8_t {
  Person,   // after every interview
  Cluster,  // only at the end of a cluster
};

// Two classes are d_low = d_high = d: below stops at the (n − d)-th
// negative, above at the (d + 1)-th positive. Three classes: low at the
// (n − d_low)-th negative, high at the (d_high + 1)-th positive, moderate
// once both are out of reach.
struct TCurtailedPlan {
  TLotDesign Lot{};  // simple random, in an area of N, or clusters visited in turn
  std::int32_t DLow = 0, DHigh = 0;
  TCurtailment Curtailment = TCurtailment::Full;
  TCurtailCheck Check = TCurtailCheck::Person;
};

struct TExpectedSampleSize {
  double Value = 0;             // within 1e-12 relative
  std::int64_t Hundredths = 0;  // nearest hundredth, halves to even, exact near a half: 1366 for 13.66
};

// At 0 ≤ level ≤ 100 (percent). The effective model samples no one in
// particular and has no E[N]: the request checks refuse it.
TExpectedSampleSize ExpectedSampleSize(const TCurtailedPlan& plan, const TExactDecimal& levelPercent);

}  // namespace lqas

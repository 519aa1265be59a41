// SPDX-License-Identifier: MIT
#pragma once

// Three classes against two thresholds, as coverage assessments classify:
// low when the positives are at most d_low, high when they are more than
// d_high, moderate between. The thresholds come from the standards' text
// (⌊n × s / 100⌋); the risks tell the team when n is too small to tell
// the two thresholds apart.

#include <cstdint>
#include <optional>
#include <string_view>

#include "arithmetic/standard_positives.h"
#include "calc/area_classification.h"

namespace lqas {

struct TThreeClassArea {
  std::int32_t SampleSize = 0;  // n, 1 … 99
  std::optional<std::int64_t> PopulationSize{};
  std::int64_t LowThreshold = 0, HighThreshold = 0;  // d_low ≤ d_high < n
};

struct TThreeClassStandards {
  float Lower = 0, Upper = 0;                           // Single values, for an infinite population
  std::int64_t LowerPositives = 0, UpperPositives = 0;  // K at each, with a population
};

// The two thresholds of a sample of n, d_low = ⌊n × lower / 100⌋ and
// d_high = ⌊n × upper / 100⌋, counted from the standards' texts so that
// no Single rounding moves a threshold.
struct TThreeClassThresholds {
  std::int64_t Low = 0, High = 0;

  friend bool operator==(const TThreeClassThresholds&, const TThreeClassThresholds&) = default;
};

TThreeClassThresholds ThreeClassThresholds(const StandardPositives& lower, const StandardPositives& upper,
                                           std::int64_t sampleSize);
TThreeClassThresholds ThreeClassThresholds(std::string_view lowerText, std::string_view upperText,
                                           std::int64_t sampleSize);

// Low, moderate or high for the positives against the decision's thresholds.
TAreaClass ThreeWayClass(std::int64_t positives, const TThreeClassDecision& thresholds);

// The thresholds with P(high) at the lower standard and P(low) at the
// upper, binomial as the plan search computes its risks, or
// hypergeometric: what every area of that n and N shares.
TThreeClassDecision ThreeClassRisks(const TThreeClassArea& area, const TThreeClassStandards& standards);

}  // namespace lqas

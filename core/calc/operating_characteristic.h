// SPDX-License-Identifier: MIT
#pragma once

// The operating characteristic of a plan (n, d): the probability that an
// area is classified above (more than d positives among n) at each true
// level. In an infinite population it is computed with exactly the steps
// of the plan search, so at a standard it equals that plan's lower risk,
// and 1 − its upper risk, bit for bit; in an area of N it is the exact
// hypergeometric tail.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/domain_limits.h"

namespace lqas {

struct TOcPoint {
  std::int32_t LevelHundredths = 0;   // the true level in hundredths of a percent, 0 … 10,000
  std::int64_t PAboveMillionths = 0;  // P(classified above), to the nearest millionth, halves to even

  friend bool operator==(const TOcPoint&, const TOcPoint&) = default;
};

// A plan's two risks at the standards as typed, in whole percent as in
// the plan report.
struct TOcPlanRisks {
  std::string LowerText, UpperText;
  std::int64_t LowerRisk = 0, UpperRisk = 0;
};

// The Single a standard field holds for the level hundredths / 100 %, the
// same as the text "6.3" or "6.30" reads to.
float LevelFromHundredths(std::int32_t hundredths);

// P(above) at every multiple of stepHundredths from 0 to 100 %, and at
// 100 % where the step does not divide it, for
// 1 ≤ n ≤ 99, 0 ≤ d ≤ n and, given a population, n ≤ N ≤ 10,000,000.
std::vector<TOcPoint> OperatingCharacteristic(std::int32_t n, std::int32_t d, std::int32_t stepHundredths,
                                              std::optional<std::int64_t> populationSize = std::nullopt);

// P(above) of the infinite-population plan at a Single level, as the plan
// search forms the lower risk: 1 − the cumulative sum, stored as Single.
float InfinitePAbove(std::int32_t n, std::int32_t d, float level);

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "designs/design_curve.h"

#include "designs/design_risk.h"
#include "designs/lot_tails.h"

namespace lqas {

// The step must be positive, or the loop never ends. A step of 3000 gives 0, 3000, 6000, 9000, and
// then 10000 is appended.
std::vector<std::int32_t> CurveLevels(std::int32_t stepHundredths) {
  std::vector<std::int32_t> levels;
  for (std::int32_t level = 0; level <= kWholeHundredths; level += stepHundredths) levels.push_back(level);
  if (levels.back() != kWholeHundredths) levels.push_back(kWholeHundredths);
  return levels;
}

std::vector<TOcPoint> DesignCurve(const TLotDesign& lot, std::int32_t d, std::int32_t stepHundredths) {
  constexpr std::int64_t kMillion = 1'000'000;
  std::vector<TOcPoint> curve;
  for (const std::int32_t level : CurveLevels(stepHundredths)) {
    // The tails depend on the level, so they are rebuilt for each point; the exact one is
    // evaluated only if the double lies too near a rounding edge.
    const LotTails tails(lot, TExactDecimal{.Digits = level, .Places = 2});
    curve.push_back({.LevelHundredths = level,
                     .PAboveMillionths = RoundedProbability(tails.Above(d), kMillion, [&] { return tails.ExactAbove(d); })});
  }
  return curve;
}

}  // namespace lqas

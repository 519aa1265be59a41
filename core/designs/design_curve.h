// SPDX-License-Identifier: MIT
#pragma once

// Operating characteristics under any design, in two or three classes, at
// levels in hundredths of a percent, each probability rounded to the
// nearest millionth (halves to even, exactly near a half).

#include <cstdint>
#include <vector>

#include "calc/operating_characteristic.h"
#include "designs/lot_design.h"

namespace lqas {

// The levels of a curve: every multiple of stepHundredths from 0 to 100 %,
// and 100 % where the step does not divide it.
std::vector<std::int32_t> CurveLevels(std::int32_t stepHundredths);

// P(X > d) at each level: the two-class curve.
std::vector<TOcPoint> DesignCurve(const TLotDesign& lot, std::int32_t d, std::int32_t stepHundredths);

struct TThreeClassPoint {
  std::int32_t LevelHundredths = 0;
  std::int64_t LowMillionths = 0;       // P(X ≤ d_low)
  std::int64_t ModerateMillionths = 0;  // P(d_low < X ≤ d_high)
  std::int64_t HighMillionths = 0;      // P(X > d_high)

  friend bool operator==(const TThreeClassPoint&, const TThreeClassPoint&) = default;
};

// 0 ≤ d_low < d_high < n.
std::vector<TThreeClassPoint> ThreeClassCurve(const TLotDesign& lot, std::int32_t dLow, std::int32_t dHigh,
                                              std::int32_t stepHundredths);

// How often a three-class plan classifies correctly, averaged over the
// true levels 1 … 100 % with the true class cut at (0, L], (L, U],
// (U, 100]: per class, over all levels, and how often an area is put in
// the opposite extreme class (low for a high one or high for a low one),
// over the levels whose true class is low or high. In millionths.
struct TThreeClassSummary {
  std::int64_t LowCorrect = 0, ModerateCorrect = 0, HighCorrect = 0, Overall = 0, GrossMisclassification = 0;
  std::int32_t LowLevels = 0, ModerateLevels = 0, HighLevels = 0;  // how many levels each average is over
};

TThreeClassSummary SummariseThreeClasses(const TLotDesign& lot, std::int32_t dLow, std::int32_t dHigh,
                                         const TExactDecimal& lower, const TExactDecimal& upper);

}  // namespace lqas

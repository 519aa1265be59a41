// SPDX-License-Identifier: MIT
#pragma once

// One risk of a plan under any design, rounded and held against its
// error level by a TRiskRule. The double tails decide wherever they cannot
// be on the wrong side of an edge (a half percent, a half tenth, the level
// itself); the exact rationals decide the rest.

#include <cstdint>
#include <functional>

#include "designs/lot_tails.h"

namespace lqas {

struct TDesignRisk {
  std::int64_t WholePercent = 0;  // nearest, halves to even
  std::int64_t Tenths = 0;        // nearest tenth of a percent, halves to even: 73 for 7.3 %
  std::int64_t TenthsUp = 0;      // rounded up to a tenth: shown under TRiskRule::Exact, ≤ 10 × level iff within
  bool Within = false;            // against the level by the rule
};

// The upper risk P(X ≤ d) at the upper standard's tails, the lower risk
// P(X > d) at the lower's; levelPercent is the error level (1 … 20).
TDesignRisk UpperDesignRisk(const LotTails& upperTails, std::int32_t d, std::int32_t levelPercent, TRiskRule rule);
TDesignRisk LowerDesignRisk(const LotTails& lowerTails, std::int32_t d, std::int32_t levelPercent, TRiskRule rule);

// Only whether each risk is within, for a search that rounds only the
// plans it keeps.
bool UpperRiskWithin(const LotTails& upperTails, std::int32_t d, std::int32_t levelPercent, TRiskRule rule);
bool LowerRiskWithin(const LotTails& lowerTails, std::int32_t d, std::int32_t levelPercent, TRiskRule rule);

// Nearest multiple of 1 / scale of a probability known to within 1e-12
// relative, halves to even, the exact tail asked near a half: the six
// decimals of a curve (scale 10^6), tenths of a percent (10^3).
std::int64_t RoundedProbability(double probability, std::int64_t scale,
                                const std::function<TExactRational()>& exactProbability);

}  // namespace lqas

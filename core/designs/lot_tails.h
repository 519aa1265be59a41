// SPDX-License-Identifier: MIT
#pragma once

// The number of positives X among a lot's n people at one true level, for
// any TLotDesign: P(X ≤ d) and P(X > d) at every d in double, each tail
// summed from its own non-negative terms (relative error below 1e-12, or
// absolute below 1e-300 for the smallest), and the same as exact rationals
// when asked, for the decisions a double cannot settle.

#include <cstdint>
#include <memory>
#include <vector>

#include "designs/cluster_mixing.h"
#include "designs/lot_design.h"

namespace lqas {

class LotTails {
 public:
  // A design the request checks accept, 0 ≤ level ≤ 100 (percent).
  LotTails(const TLotDesign& design, const TExactDecimal& levelPercent);
  ~LotTails();
  LotTails(LotTails&&) noexcept;
  LotTails& operator=(LotTails&&) noexcept;

  std::int32_t SampleSize() const;

  // 0 ≤ d ≤ n. Classified below: X ≤ d; above: X > d.
  double AtMost(std::int32_t d) const;
  double Above(std::int32_t d) const;

  // Exact; the distribution's exact form is built on first use and kept.
  TExactRational ExactAtMost(std::int32_t d) const;
  TExactRational ExactAbove(std::int32_t d) const;

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// CumulativeBinomial(n, d, Q) for every plan (n 10 … 99, d 0 … n) of one Q,
// bit for bit the same as the uncached form: ln k!, C(n, i) and the integer
// powers are pure functions of their arguments, so tabulating them changes
// no bit, and the sum for d is the sum for d − 1 plus the term i = d in the
// same order.

#include <array>
#include <cstddef>
#include <cstdint>

#include "arithmetic/extended_arithmetic.h"
#include "calc/sampling_plan.h"

namespace lqas {

inline constexpr std::int32_t kPowerTableSize = kMaxSampleSize + 1;

// IntPower(base, e) for e = 0 … kMaxSampleSize. IntPower(b, e) is
// IntPower(b, e without its top bit) × b^(2^top), the same multiplications in
// the same order, so each entry costs one multiplication.
std::array<Extended, kPowerTableSize> IntPowerTable(Extended base);

// CumulativeBinomial(n, d, q) for d = 0 … n of one n (1 … 99), by the same
// argument as the whole table below.
std::array<Single, kPowerTableSize> CumulativeBinomialRow(std::int32_t n, Single q);

inline constexpr std::size_t kPlanCount = 4995;  // d = 0 … n for n = 10 … 99

class CumulativeBinomialTable;

// The tables of two Qs, the same bits as one table of each: made side by
// side, each coefficient is read once for both.
struct TCumulativeBinomialTables;
TCumulativeBinomialTables CumulativeBinomialTables(Single first, Single second);

class CumulativeBinomialTable {
 public:
  explicit CumulativeBinomialTable(Single q);

  Single At(std::int32_t n, std::int32_t d) const { return sums_[RowStart(n) + d]; }
  // Every sum, by n, then d: At(10, 0) first, At(99, 99) last.
  const std::array<Single, kPlanCount>& Sums() const { return sums_; }

 private:
  static constexpr std::size_t RowStart(std::int32_t n) {
    // Rows 10 … n−1 hold 11 + … + n sums.
    return static_cast<std::size_t>((n * (n + 1) - kMinSampleSize * (kMinSampleSize + 1)) / 2);
  }

  CumulativeBinomialTable() = default;
  friend TCumulativeBinomialTables CumulativeBinomialTables(Single first, Single second);
  friend struct TCumulativeBinomialTables;

  std::array<Single, kPlanCount> sums_;
};

struct TCumulativeBinomialTables {
  CumulativeBinomialTable First;
  CumulativeBinomialTable Second;
};

}  // namespace lqas

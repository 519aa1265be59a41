#pragma once

// CumulativeBinomial(n, d, Q) for every d of one n at once, bit for bit the
// same as the uncached form: ln k!, C(n, i) and the integer powers are pure
// functions of their arguments, so tabulating them changes no bit, and the
// sum for d is the sum for d − 1 plus the term i = d in the same order.

#include <array>
#include <cstdint>
#include <span>

#include "calc/extended_arithmetic.h"
#include "calc/sampling_plan.h"

namespace lqas {

// IntPower(base, e) for e = 0 … kMaxSampleSize. IntPower(b, e) is
// IntPower(b, e without its top bit) × b^(2^top), the same multiplications in
// the same order, so each entry costs one multiplication.
std::array<Extended, kMaxSampleSize + 1> IntPowerTable(Extended base);

class CumulativeBinomialRows {
 public:
  explicit CumulativeBinomialRows(Single q);

  // Writes CumulativeBinomial(n, d, q) into sums[d] for d = 0 … n.
  void Fill(std::int32_t n, std::span<Single, kMaxSampleSize + 1> sums) const;

 private:
  std::array<Extended, kMaxSampleSize + 1> qPowers_;
  std::array<Extended, kMaxSampleSize + 1> complementPowers_;
};

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "calc/cumulative_binomial_table.h"

#include <bit>

#include "calc/binomial_coefficients.h"
#include "calc/binomial_risks.h"

namespace lqas {

std::array<Extended, kPowerTableSize> IntPowerTable(Extended base) {
  std::array<Extended, kPowerTableSize> powers{};
  powers[0] = 1;
  if (base == 0) return powers;
  std::array<Extended, 8> squares{};  // base^(2^k); 2^7 > kMaxSampleSize
  squares[0] = base;
  for (std::size_t k = 1; k < squares.size(); ++k) squares[k] = squares[k - 1] * squares[k - 1];
  for (std::uint32_t e = 1; e < kPowerTableSize; ++e) {
    const std::uint32_t top = std::bit_floor(e);
    powers[e] = powers[e ^ top] * squares[std::countr_zero(top)];
  }
  return powers;
}

std::array<Single, kPowerTableSize> CumulativeBinomialRow(std::int32_t n, Single q) {
  const auto qPowers = IntPowerTable(q);
  const auto complementPowers = IntPowerTable(1 - static_cast<Extended>(q));
  const TBinomialCoefficients& coefficients = BinomialCoefficients();
  std::array<Single, kPowerTableSize> sums{};
  Single running = 0;
  for (std::int32_t i = 0; i <= n; ++i) {
    running = AddBinomialTerm(running, coefficients.At(n, i), qPowers[n - i], complementPowers[i]);
    sums[i] = running;
  }
  return sums;
}

// Term i is added to the sums of all rows before term i + 1, so the 90
// running sums advance side by side instead of one long dependent chain.
CumulativeBinomialTable::CumulativeBinomialTable(Single q) {
  const auto qPowers = IntPowerTable(q);
  const auto complementPowers = IntPowerTable(1 - static_cast<Extended>(q));
  const TBinomialCoefficients& coefficients = BinomialCoefficients();
  std::array<Single, kPowerTableSize> running{};
  for (std::int32_t i = 0; i <= kMaxSampleSize; ++i) {
    for (std::int32_t n = std::max(i, kMinSampleSize); n <= kMaxSampleSize; ++n) {
      running[n] = AddBinomialTerm(running[n], coefficients.At(n, i), qPowers[n - i], complementPowers[i]);
      sums_[RowStart(n) + i] = running[n];
    }
  }
}

}  // namespace lqas

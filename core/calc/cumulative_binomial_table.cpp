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

namespace {

// The sums of each Q into its table. Term i is added to the sums of all
// rows before term i + 1, so the 90 running sums of each Q advance side by
// side instead of one long dependent chain, and each coefficient is read
// once for all the Qs.
template <std::size_t Count>
void FillSideBySide(const std::array<Single, Count>& qs, const std::array<Single*, Count>& tables,
                    std::size_t (*rowStart)(std::int32_t)) {
  std::array<std::array<Extended, kPowerTableSize>, Count> qPowers;
  std::array<std::array<Extended, kPowerTableSize>, Count> complementPowers;
  for (std::size_t k = 0; k < Count; ++k) {
    qPowers[k] = IntPowerTable(qs[k]);
    complementPowers[k] = IntPowerTable(1 - static_cast<Extended>(qs[k]));
  }
  const TBinomialCoefficients& coefficients = BinomialCoefficients();
  std::array<std::array<Single, kPowerTableSize>, Count> running{};
  for (std::int32_t i = 0; i <= kMaxSampleSize; ++i) {
    for (std::int32_t n = std::max(i, kMinSampleSize); n <= kMaxSampleSize; ++n) {
      const Extended& coefficient = coefficients.At(n, i);
      const std::size_t at = rowStart(n) + static_cast<std::size_t>(i);
      for (std::size_t k = 0; k < Count; ++k) {
        running[k][n] =
            AddBinomialTerm(running[k][n], coefficient, qPowers[k][n - i], complementPowers[k][i]);
        tables[k][at] = running[k][n];
      }
    }
  }
}

}  // namespace

CumulativeBinomialTable::CumulativeBinomialTable(Single q) {
  FillSideBySide<1>({q}, {sums_.data()}, &RowStart);
}

TCumulativeBinomialTables CumulativeBinomialTables(Single first, Single second) {
  TCumulativeBinomialTables tables;
  FillSideBySide<2>({first, second}, {tables.First.sums_.data(), tables.Second.sums_.data()},
                    &CumulativeBinomialTable::RowStart);
  return tables;
}

}  // namespace lqas

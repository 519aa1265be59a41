/*
 * Computes the binomial sums for every d of one n in a single pass, multiplying tabulated factors
 * instead of recomputing them. Constructing a CumulativeBinomialRows tabulates the powers of q and
 * of 1 − q, and Fill combines them with one row of a coefficient table that all instances share.
 * That table is built on the first Fill in the process and only read afterwards.
 */
#include "calc/cumulative_binomial_rows.h"

#include <bit>

#include "calc/binomial_risks.h"

namespace lqas {

namespace {

constexpr std::int32_t kTableSize = kMaxSampleSize + 1;

// C(n, i) for 0 ≤ i ≤ n ≤ kMaxSampleSize, built once per process: it does not
// depend on the standards, and it is the only part that needs exp.
class BinomialCoefficientTable {
 public:
  // Each ln k! is narrowed to double before the next one builds on it, and entry 0 stays 0 for ln
  // 0!. Entries with i > n are left at zero.
  BinomialCoefficientTable() {
    std::array<double, kTableSize> logFactorial{};
    for (std::int32_t k = 1; k < kTableSize; ++k)
      logFactorial[k] = static_cast<double>(logFactorial[k - 1] + ExtendedLn(k));
    for (std::int32_t n = 0; n < kTableSize; ++n)
      for (std::int32_t i = 0; i <= n; ++i)
        rows_[n][i] = BinomialCoefficient(logFactorial[n], logFactorial[i], logFactorial[n - i]);
  }

  const std::array<Extended, kTableSize>& Row(std::int32_t n) const { return rows_[n]; }

 private:
  std::array<std::array<Extended, kTableSize>, kTableSize> rows_{};
};

const BinomialCoefficientTable& Coefficients() {
  static const BinomialCoefficientTable table;
  return table;
}

}  // namespace

std::array<Extended, kTableSize> IntPowerTable(Extended base) {
  std::array<Extended, kTableSize> powers{};
  powers[0] = 1;
  // The array starts zeroed, so a zero base already has its positive powers, and 0^0 stays 1.
  if (base == 0) return powers;
  std::array<Extended, 8> squares{};  // base^(2^k); 2^7 > kMaxSampleSize
  squares[0] = base;
  for (std::size_t k = 1; k < squares.size(); ++k) squares[k] = squares[k - 1] * squares[k - 1];
  for (std::uint32_t e = 1; e < kTableSize; ++e) {
    const std::uint32_t top = std::bit_floor(e);
    // Clearing the top bit gives a smaller index that is already filled: for e = 13, top is 8 and
    // the entry is powers[5] × squares[3].
    powers[e] = powers[e ^ top] * squares[std::countr_zero(top)];
  }
  return powers;
}

CumulativeBinomialRows::CumulativeBinomialRows(Single q)
    : qPowers_(IntPowerTable(q)), complementPowers_(IntPowerTable(1 - static_cast<Extended>(q))) {}

void CumulativeBinomialRows::Fill(std::int32_t n, std::span<Single, kMaxSampleSize + 1> sums) const {
  const auto& coefficients = Coefficients().Row(n);
  Single sum = 0;
  // Entries of sums past n are not written and keep what an earlier call left there.
  for (std::int32_t i = 0; i <= n; ++i) {
    sum = AddBinomialTerm(sum, coefficients[i], qPowers_[n - i], complementPowers_[i]);
    sums[i] = sum;
  }
}

}  // namespace lqas

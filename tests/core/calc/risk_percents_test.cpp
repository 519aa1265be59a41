// SPDX-License-Identifier: MIT
#include "calc/risk_percents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/binomial_risks.h"
#include "tests/support/bit_cast.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Both percents of each sum against the defining forms, one sum at a time.
void ExpectTheDefiningPercents(const std::vector<Single>& sums) {
  std::vector<std::int32_t> upper(sums.size());
  std::vector<std::int32_t> lower(sums.size());
  RiskPercents(sums, upper);
  LowerRiskPercents(sums, lower);
  for (std::size_t k = 0; k < sums.size(); ++k) {
    ASSERT_EQ(upper[k], RiskPercent(sums[k]))
        << "sum " << sums[k] << " bits " << BitCast<std::uint32_t>(sums[k]);
    ASSERT_EQ(lower[k], RiskPercent(LowerRiskFromCumulative(sums[k])))
        << "sum " << sums[k] << " bits " << BitCast<std::uint32_t>(sums[k]);
  }
}

// The Singles from `count` below to `count` above x.
std::vector<Single> Around(Single x, int count) {
  std::vector<Single> sums;
  Single below = x;
  for (int k = 0; k < count; ++k) below = std::nextafter(below, 0.0f);
  for (Single s = below; sums.size() < static_cast<std::size_t>(2 * count + 1); s = std::nextafter(s, 3.0f))
    sums.push_back(s);
  return sums;
}

struct EdgeRow : test_support::TNamedRow {
  Single sum;
};

class AtTheEdgesOfTheArguments : public testing::TestWithParam<EdgeRow> {};

// Where 1 − c stops being exact at Extended or in Single, where it rounds
// to 1, where a percent is a tie, and the ends of the range.
TEST_P(AtTheEdgesOfTheArguments, PercentsAreTheDefiningOnes) {
  ExpectTheDefiningPercents(Around(GetParam().sum, 64));
}

INSTANTIATE_TEST_SUITE_P(
    Sums, AtTheEdgesOfTheArguments,
    testing::Values(EdgeRow{"zero", 0.0f}, EdgeRow{"smallest_subnormal", 0x1p-149f},
                    EdgeRow{"smallest_normal", 0x1p-126f}, EdgeRow{"last_inexact_at_extended", 0x1p-42f},
                    EdgeRow{"first_exact_at_extended", 0x1p-41f}, EdgeRow{"half_the_gap_below_one", 0x1p-25f},
                    EdgeRow{"gap_below_one", 0x1p-24f}, EdgeRow{"tie_at_twelve_and_a_half_percent", 0.125f},
                    EdgeRow{"tie_at_eighty_seven_and_a_half_percent", 0.875f}, EdgeRow{"one_half", 0.5f},
                    EdgeRow{"one", 1.0f}, EdgeRow{"half_a_percent_above_one", 1.005f}, EdgeRow{"two", 2.0f}),
    test_support::RowName());

// Every boundary between two whole percents, of a risk and of one minus it.
TEST(RiskPercents, AreTheDefiningOnesAroundEveryHalfPercent) {
  std::vector<Single> sums;
  for (int k = 0; k <= 200; ++k) {
    const auto half = static_cast<Single>((k + 0.5) / 100);
    for (const Single s : {half, 1.0f - half})
      if (s >= 0 && s <= 2)
        for (const Single near : Around(s, 256)) sums.push_back(near);
  }
  ExpectTheDefiningPercents(sums);
}

// One Single in 251 of all those in [0, 2], every binade many times over.
TEST(RiskPercents, AreTheDefiningOnesAcrossTheWholeRange) {
  std::vector<Single> sums;
  for (std::uint32_t bits = 0; bits <= BitCast<std::uint32_t>(2.0f); bits += 251)
    sums.push_back(BitCast<Single>(bits));
  ExpectTheDefiningPercents(sums);
}

}  // namespace
}  // namespace lqas

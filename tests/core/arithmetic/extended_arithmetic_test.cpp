// SPDX-License-Identifier: MIT
#include "arithmetic/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/binomial_risks.h"
#include "calc/cumulative_binomial_table.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

struct PowerRow : test_support::TNamedRow {
  Extended base;
  std::int32_t exponent;
  Extended expected;
};

class IntPowerRows : public testing::TestWithParam<PowerRow> {};

TEST_P(IntPowerRows, GivesTheExactPower) {
  const PowerRow& row = GetParam();
  // The comparison has no tolerance, so the rows use results that the type holds exactly.
  EXPECT_EQ(IntPower(row.base, row.exponent), row.expected);
}

// Zero to the zero must be 1 although the base is zero, so the exponent decides first. The powers
// of two fit because only the exponent of the number grows, and ldexp builds the expected values
// without multiplying.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntPowerRows,
    testing::Values(PowerRow{"zero_to_the_zero_is_one", 0, 0, 1},
                    PowerRow{"anything_to_the_zero_is_one", Extended(0.3), 0, 1},
                    PowerRow{"zero_base_is_zero", 0, 5, 0},
                    PowerRow{"first_power_is_the_base", Extended(0.3), 1, Extended(0.3)},
                    PowerRow{"powers_of_two_are_exact", 2, 63, Extended(std::ldexp(1.0, 63))},
                    PowerRow{"half_to_the_99th", Extended(0.5), 99, Extended(std::ldexp(1.0, -99))},
                    PowerRow{"one_stays_one", 1, 99, 1}),
    test_support::RowName());

TEST(IntPowerTable, MatchesIntPowerForEveryExponentBitForBit) {
  // The bases include both ends, 0 and 1, and values derived from standards through QFromStandard,
  // as a calculation would use them.
  const Extended bases[] = {Extended(0),
                            Extended(1),
                            Extended(0.05),
                            Extended(0.937),
                            Extended(0.3),
                            1 - static_cast<Extended>(QFromStandard(6.3f)),
                            static_cast<Extended>(QFromStandard(95.0f))};
  for (const Extended& base : bases) {
    const auto table = IntPowerTable(base);
    // The upper bound is included, so the table needs kMaxSampleSize + 1 entries, starting with
    // the power 0.
    for (std::int32_t e = 0; e <= kMaxSampleSize; ++e)
      EXPECT_EQ(table[e], IntPower(base, e)) << static_cast<double>(base) << "^" << e;
  }
}

// 37.5 goes up to 38 and 62.5 down to 62, so adding a half and truncating would fail. 2.4999999 is
// no tie and simply goes to the nearest.
TEST(RoundToInt64, SendsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(RoundToInt64(Extended(37.5)), 38);
  EXPECT_EQ(RoundToInt64(Extended(62.5)), 62);
  EXPECT_EQ(RoundToInt64(Extended(0.5)), 0);
  EXPECT_EQ(RoundToInt64(Extended(-2.5)), -2);
  EXPECT_EQ(RoundToInt64(Extended(2.4999999)), 2);
}

}  // namespace
}  // namespace lqas

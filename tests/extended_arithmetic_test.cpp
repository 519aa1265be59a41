/*
 * Checks the long double arithmetic: logarithm and exponential against the standard library within
 * a tolerance, integer powers and rounding by exact equality. IntPower is first held to known
 * results and then serves as the reference for IntPowerTable, so its own rows are the ones to look
 * at first when both fail. The check of the number format is skipped on targets without x87.
 */
#include "arithmetic/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/binomial_risks.h"
#include "calc/cumulative_binomial_table.h"

namespace lqas {
namespace {

TEST(ExtendedArithmetic, LongDoubleIsTheX87FormatOnThisBuild) {
  if (!LQAS_HAS_X87) GTEST_SKIP() << "no x87 on this target";
  EXPECT_TRUE(kExtendedIsX87);
  // A 64-bit significand tells the x87 format from a long double that is merely a double, with 53.
  EXPECT_EQ(std::numeric_limits<Extended>::digits, 64);
}

TEST(ExtendedArithmetic, ExpOfZeroIsExactlyOne) { EXPECT_EQ(ExtendedExp(0), 1.0L); }

TEST(ExtendedArithmetic, LnAndExpAgreeWithTheLibraryToWithinRoundingOfTheirSteps) {
  for (Extended x : {0.5L, 1.0L, 2.0L, 10.0L, 99.0L, 12345.678L}) {
    EXPECT_NEAR(static_cast<double>(ExtendedLn(x)), static_cast<double>(std::log(x)), 1e-15) << x;
  }
  EXPECT_EQ(ExtendedLn(1), 0.0L);
  for (Extended x : {-3.5L, 0.25L, 1.0L, 20.0L, 66.0L}) {
    const Extended expected = std::exp(x);
    // The error is relative and stays in Extended: 1e-17 is finer than a double resolves near 1,
    // about 2.2e-16.
    EXPECT_LE(std::fabs(ExtendedExp(x) - expected) / expected, 1e-17L) << x;
  }
}

struct PowerRow {
  const char* name;
  Extended base;
  std::int32_t exponent;
  Extended expected;
};

void PrintTo(const PowerRow& row, std::ostream* os) { *os << row.name; }

class IntPowerRows : public testing::TestWithParam<PowerRow> {};

TEST_P(IntPowerRows, GivesTheExactPower) {
  const PowerRow& row = GetParam();
  EXPECT_EQ(IntPower(row.base, row.exponent), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntPowerRows,
                         testing::Values(PowerRow{"zero_to_the_zero_is_one", 0, 0, 1},
                                         PowerRow{"anything_to_the_zero_is_one", 0.3L, 0, 1},
                                         PowerRow{"zero_base_is_zero", 0, 5, 0},
                                         PowerRow{"first_power_is_the_base", 0.3L, 1, 0.3L},
                                         PowerRow{"powers_of_two_are_exact", 2, 63, 9223372036854775808.0L},
                                         PowerRow{"half_to_the_99th", 0.5L, 99, std::ldexp(1.0L, -99)},
                                         PowerRow{"one_stays_one", 1, 99, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IntPowerTable, MatchesIntPowerForEveryExponentBitForBit) {
  for (Extended base : {0.0L, 1.0L, 0.05L, 0.937L, 0.3L, 1 - static_cast<Extended>(QFromStandard(6.3f)),
                        static_cast<Extended>(QFromStandard(95.0f))}) {
    const auto table = IntPowerTable(base);
    // The largest sample size is included, so the table needs one entry more than that.
    for (std::int32_t e = 0; e <= kMaxSampleSize; ++e)
      EXPECT_EQ(table[e], IntPower(base, e)) << base << "^" << e;
  }
}

// 62.5 tells the rules apart: rounding halves upwards would give 63.
TEST(RoundToInt64, SendsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(RoundToInt64(37.5L), 38);
  EXPECT_EQ(RoundToInt64(62.5L), 62);
  EXPECT_EQ(RoundToInt64(0.5L), 0);
  EXPECT_EQ(RoundToInt64(2.4999999L), 2);
}

}  // namespace
}  // namespace lqas

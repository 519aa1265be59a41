// SPDX-License-Identifier: MIT
#include "arithmetic/soft_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arithmetic/extended_arithmetic.h"
#include "arithmetic/extended_decimal.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Written as parts so that each row says its bits on every target.
SoftExtended Soft(std::int32_t exponent, std::uint64_t significand, bool negative = false) {
  // A value is significand × 2^(exponent − 63), so Soft(0, kOne) is 1 and Soft(62, kAllOnes) is
  // 2^63 − 0.5.
  return SoftExtended::FromParts({.Negative = negative, .Exponent = exponent, .Significand = significand});
}

// Only the top bit is set, the smallest normalised significand. It stands for an exact power of
// two, below which the spacing of values halves.
constexpr std::uint64_t kOne = 0x8000000000000000;
// The largest significand: Soft(-1, kAllOnes) is 1 − 2^-64, the nearest value below 1.
constexpr std::uint64_t kAllOnes = 0xFFFFFFFFFFFFFFFF;

struct SumRow : test_support::TNamedRow {
  SoftExtended a, b, expected;
};

class SoftSums : public testing::TestWithParam<SumRow> {};

// Subtracting −b must give the same bits as adding b. Comparing Parts() checks sign, exponent and
// significand rather than numeric equality. In the first row 1 − 2^-65 lies halfway between 1 −
// 2^-64 and 1, and the even significand, that of 1, wins.
TEST_P(SoftSums, AreRoundedOnceToNearestEven) {
  const SumRow& row = GetParam();
  EXPECT_EQ((row.a + row.b).Parts(), row.expected.Parts());
  EXPECT_EQ((row.a - (-row.b)).Parts(), row.expected.Parts());
}

// The exponent gap of 65 between opposite signs is where the library slips.
INSTANTIATE_TEST_SUITE_P(
    Rows, SoftSums,
    testing::Values(
        SumRow{"gap65_half_unit_below_a_power_of_two_ties_to_it", Soft(0, kOne), -Soft(-65, kOne),
               Soft(0, kOne)},
        SumRow{"gap65_more_than_half_unit_below_a_power_of_two_steps_down", Soft(0, kOne),
               -Soft(-65, kOne + 1), Soft(-1, kAllOnes)},
        SumRow{"gap65_below_a_non_power_stays", Soft(0, kOne + 1), -Soft(-65, kAllOnes), Soft(0, kOne + 1)},
        SumRow{"gap65_negative_big_steps_towards_zero", -Soft(0, kOne), Soft(-65, kOne + 1),
               -Soft(-1, kAllOnes)},
        SumRow{"gap64_is_exact", Soft(0, kOne), -Soft(-64, kOne), Soft(-1, kAllOnes)},
        SumRow{"gap66_rounds_back", Soft(0, kOne), -Soft(-66, kAllOnes), Soft(0, kOne)},
        SumRow{"same_signs_gap64_tie_goes_to_even", Soft(0, kOne + 1), Soft(-64, kOne), Soft(0, kOne + 2)}),
    test_support::RowName());

// A float's last bit is 1 << 40 of the significand and a double's is 1 << 11, so 1 << 39 and 1 <<
// 10 are exact half units. Three halves lie between one and two units and go to two, the even one.
TEST(SoftExtended, NarrowsToSingleAndDoubleWithTiesToEven) {
  EXPECT_EQ(static_cast<float>(Soft(0, kOne | (1ull << 39))), 1.0f);  // 1 + 2^-24
  EXPECT_EQ(static_cast<float>(Soft(0, kOne | (3ull << 39))), 1.0f + 0x1p-22f);
  // The lowest bit lifts the value just above the tie, so it rounds up. Narrowing through double
  // first would drop that bit and then tie down to 1.
  EXPECT_EQ(static_cast<float>(Soft(0, kOne | (1ull << 39) | 1)), 1.0f + 0x1p-23f);
  EXPECT_EQ(static_cast<double>(Soft(0, kOne | (1ull << 10))), 1.0);  // 1 + 2^-53
  EXPECT_EQ(static_cast<double>(Soft(0, kOne | (3ull << 10))), 1.0 + 0x1p-51);
  // Just over 2^-150, half the smallest denormal: the extra bit decides against zero.
  EXPECT_EQ(static_cast<float>(Soft(-150, kOne | 1)), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(static_cast<float>(Soft(128, kOne)), std::numeric_limits<float>::infinity());
}

struct RoundRow : test_support::TNamedRow {
  SoftExtended x;
  std::int64_t expected;
};

class SoftRounding : public testing::TestWithParam<RoundRow> {};

TEST_P(SoftRounding, GoesToTheNearestIntegerAsFistpDoes) {
  EXPECT_EQ(SoftRoundToInt64(GetParam().x), GetParam().expected);
}

// The value the x87 stores when a result does not fit in 64 bits. The rows expect it for NaN and
// infinity too.
constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();

// Soft(-2, kAllOnes) is 0.5 − 2^-65; adding a half in extended precision before truncating would
// wrongly reach 1. Near the top, Soft(62, kAllOnes - 1) is exactly 2^63 − 1, while Soft(62,
// kAllOnes) is 2^63 − 0.5, whose even neighbour 2^63 no longer fits.
INSTANTIATE_TEST_SUITE_P(
    Rows, SoftRounding,
    testing::Values(RoundRow{"half_goes_to_even_zero", SoftExtended(0.5), 0},
                    RoundRow{"one_and_a_half_goes_to_two", SoftExtended(1.5), 2},
                    RoundRow{"two_and_a_half_goes_to_two", SoftExtended(2.5), 2},
                    RoundRow{"negative_tie_goes_to_even", SoftExtended(-62.5), -62},
                    RoundRow{"just_below_half_goes_down", Soft(-2, kAllOnes), 0},
                    RoundRow{"largest_whole_below_two_to_the_63", Soft(62, kAllOnes - 1),
                             std::numeric_limits<std::int64_t>::max()},
                    RoundRow{"tie_below_two_to_the_63_rounds_out_of_range", Soft(62, kAllOnes), kIndefinite},
                    RoundRow{"two_to_the_63_is_out_of_range", Soft(63, kOne), kIndefinite},
                    RoundRow{"infinity_is_out_of_range",
                             SoftExtended(std::numeric_limits<double>::infinity()), kIndefinite},
                    RoundRow{"nan_is_out_of_range", SoftExtended(std::numeric_limits<double>::quiet_NaN()),
                             kIndefinite}),
    test_support::RowName());

// The value read is digits × 10^scale; an empty expected means the decimal is too large for a
// finite result.
struct DecimalRow : test_support::TNamedRow {
  const char* digits;
  std::int64_t scale;
  std::optional<SoftExtended> expected;
};

class SoftDecimals : public testing::TestWithParam<DecimalRow> {};

TEST_P(SoftDecimals, AreRoundedOnceToNearestEven) {
  const DecimalRow& row = GetParam();
  const std::optional<TExtendedParts> read = DecimalToExtendedParts(row.digits, row.scale);
  // This has to be an ASSERT: the comparison below dereferences row.expected on the strength of
  // read alone.
  ASSERT_EQ(read.has_value(), row.expected.has_value());
  if (read) {
    EXPECT_EQ(*read, row.expected->Parts());
  }
}

// At exponent 64 one unit is 2, so 2^64 + 1 ties between kOne and kOne + 1 and goes down, while
// 2^64 + 3 ties between kOne + 1 and kOne + 2 and goes up. 12 × 10^4931 is 1.2 × 10^4932, above
// the largest finite 1.1897… × 10^4932. Small values do not become denormals: 10^-4940 reads as
// zero.
INSTANTIATE_TEST_SUITE_P(
    Rows, SoftDecimals,
    testing::Values(
        DecimalRow{"zero", "0", -3, SoftExtended(0)}, DecimalRow{"whole", "63", 0, SoftExtended(63)},
        DecimalRow{"nine_tenths_is_nine_divided_by_ten", "9", -1, SoftExtended(9) / 10},
        DecimalRow{"two_to_64_plus_one_ties_down_to_even", "18446744073709551617", 0, Soft(64, kOne)},
        DecimalRow{"two_to_64_plus_three_ties_up_to_even", "18446744073709551619", 0, Soft(64, kOne + 2)},
        DecimalRow{"largest_finite_is_kept", "118973149535723176502", 4912, Soft(16383, kAllOnes)},
        DecimalRow{"beyond_the_largest_is_nothing", "12", 4931, std::nullopt},
        DecimalRow{"below_the_normal_range_is_zero", "1", -4940, SoftExtended(0)}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "arithmetic/standard_positives.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks that a standard given as decimal text is used at its exact decimal value, both when it is
// turned into a count of positives and when two standards are ordered. Each count row builds a
// StandardPositives from its text and compares the rounded shares with the free function's answer;
// each order row compares two standards in both directions. The long texts below serve both
// suites, with differences far past the precision of any floating type.
struct CountRow : test_support::TNamedRow {
  std::string standard;
  std::int64_t count;
  std::int64_t ceiling, floor;  // ⌈count × s / 100⌉ and ⌊count × s / 100⌋
};

class StandardCounts : public testing::TestWithParam<CountRow> {};

// 6.3 % of 1000 is exactly 63, so ceiling and floor agree. The Single nearest 6.3 is slightly
// larger and would push the ceiling to 64.
TEST_P(StandardCounts, AreTheCeilingAndFloorOfTheExactDecimalShare) {
  const StandardPositives standard(GetParam().standard);
  EXPECT_EQ(standard.CeilingAt(GetParam().count), GetParam().ceiling);
  EXPECT_EQ(standard.FloorAt(GetParam().count), GetParam().floor);
  EXPECT_EQ(PositivesAtStandard(GetParam().standard, GetParam().count), GetParam().ceiling);
}

// The final 1 stands in the 5002nd decimal place and still counts: the share of 1000 is a trace
// above 63, so the ceiling is 64 and the floor 63.
const std::string kSixPointThreeThenOne = "6.3" + std::string(5000, '0') + "1";
// 50 % of 19 is 9.5; just under 50 % stays below 9.5, just over above it.
const std::string kJustUnderFifty = "49." + std::string(60, '9');
// The last 1 is in the 61st decimal place. Of 20 it gives a trace over 10, hence a ceiling of 11
// and a floor of 10; of 19 it changes nothing, as 9.5 rounds to 10 and 9 from either side.
const std::string kJustOverFifty = "50." + std::string(60, '0') + "1";

// Rows at whole shares are the sensitive ones, since there the slightest excess or shortfall moves
// one of the two counts. 80 % of 19 is 15.2, giving 16 and 15, whereas 50 % of 20 is exactly 10
// for both.
INSTANTIATE_TEST_SUITE_P(
    Rows, StandardCounts,
    testing::Values(CountRow{"decimal_text_not_its_single", "6.3", 1000, 63, 63},
                    CountRow{"a_fraction_rounds_up_and_down", "6.31", 1000, 64, 63},
                    CountRow{"whole_standard", "30", 80, 24, 24}, CountRow{"zero", "0", 300, 0, 0},
                    CountRow{"negative_zero", "-0", 300, 0, 0},
                    CountRow{"exponent_and_leading_spaces", "  6.3e0", 1000, 63, 63},
                    CountRow{"exponent_moves_the_point", "0.063E2", 1000, 63, 63},
                    CountRow{"tiny_but_positive", "1e-30", 1000, 1, 0},
                    CountRow{"power_of_ten_rule_reads_zero", "1e-5200", 1000, 0, 0},
                    CountRow{"digits_far_beyond_the_kept_ones_still_count",
                             "6.3000000000000000000000000000000000000000000000000000000000000000001", 1000,
                             64, 63},
                    CountRow{"largest_population", "99", 10'000'000, 9'900'000, 9'900'000},
                    CountRow{"point_only_forms", "6.", 100, 6, 6},
                    CountRow{"sample_threshold_of_a_coverage_survey", "80", 19, 16, 15},
                    CountRow{"exact_whole_threshold", "50", 20, 10, 10},
                    CountRow{"long_text_just_under_a_half", kJustUnderFifty, 19, 10, 9},
                    CountRow{"long_text_just_over_a_half", kJustOverFifty, 19, 10, 9},
                    CountRow{"long_text_just_under_a_whole_count", "49." + std::string(60, '9'), 20, 10, 9},
                    CountRow{"long_text_just_over_a_whole_count", kJustOverFifty, 20, 11, 10},
                    CountRow{"long_text_past_the_head", kSixPointThreeThenOne, 1000, 64, 63},
                    CountRow{"empty_text_counts_nothing", "", 100, 0, 0}),
    test_support::RowName());

TEST(StandardPositives, ReadsLongTextsToTheirLastDigit) {
  // Leading zeros carry no value and do not trigger the power-of-ten rule, however many there are.
  EXPECT_EQ(PositivesAtStandard(std::string(1'000'000, '0') + "6.3", 1000), 63);
  // Beyond the power-of-ten rule the text reads as 0, as in the window.
  EXPECT_EQ(PositivesAtStandard("6.3" + std::string(1'000'000, '0') + "1", 1000), 0);
}

struct OrderRow : test_support::TNamedRow {
  std::string lower, higher;  // higher is exactly above lower
};

class StandardOrder : public testing::TestWithParam<OrderRow> {};

// Below must be strict: true one way, false the other, and false between two objects built
// separately from the same text.
TEST_P(StandardOrder, PutsTheExactDecimalsInOrderAndEqualOnesLevel) {
  const StandardPositives lower(GetParam().lower), higher(GetParam().higher);
  EXPECT_TRUE(lower.Below(higher));
  EXPECT_FALSE(higher.Below(lower));
  EXPECT_FALSE(lower.Below(StandardPositives(GetParam().lower)));
  EXPECT_FALSE(higher.Below(StandardPositives(GetParam().higher)));
}

// Comparing digits alone would put 9.9 above 10, so the place of the leading digit has to come
// first. 49.99999999 and 50 share one Single, and 0.5e2 against 500.1e-1 is 50 against 50.01.
INSTANTIATE_TEST_SUITE_P(
    Rows, StandardOrder,
    testing::Values(OrderRow{"equal_singles_apart_in_the_eighth_decimal", "49.99999999", "50"},
                    OrderRow{"leading_digit_in_another_place", "9.9", "10"},
                    OrderRow{"same_place_then_digits", "0.0123", "0.013"},
                    OrderRow{"one_digit_string_a_prefix_of_the_other", "5", "5.0000001"},
                    OrderRow{"spelt_with_exponents_and_zeros", "0.5e2", "500.1e-1"},
                    OrderRow{"zero_below_anything_positive", "-0", "1e-60"},
                    OrderRow{"long_texts_around_a_half", kJustUnderFifty, kJustOverFifty}),
    test_support::RowName());

// Two standards are level when neither is below the other, so both directions are checked.
// Negative and unreadable texts count as zero here rather than sorting beneath it.
TEST(StandardOrder, ReadsEverythingAStandardCountsAsZeroAsLevelWithZero) {
  for (const char* zero : {"0", "-3", "", "1e-5200", "abc"}) {
    EXPECT_FALSE(StandardPositives(zero).Below(StandardPositives("0.000"))) << zero;
    EXPECT_FALSE(StandardPositives("0.000").Below(StandardPositives(zero))) << zero;
  }
}

}  // namespace
}  // namespace lqas

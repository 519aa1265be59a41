// SPDX-License-Identifier: MIT
#include "input/percent_text.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

struct PercentRow : test_support::TNamedRow {
  const char* text;
  // In hundredths of a percent, so that 12.25 is 1225; none when the text is refused.
  std::optional<std::int32_t> expected;
};

class PercentTexts : public testing::TestWithParam<PercentRow> {};

TEST_P(PercentTexts, AreReadAsHundredthsWithAtMostTwoDecimals) {
  EXPECT_EQ(ReadHundredthsText(GetParam().text), GetParam().expected);
}

// A single decimal counts as tenths, so 0.5 gives 50 and not 5. Digits may be missing on one side
// of the point but not on both. A third decimal is refused, not rounded, and 0100 is refused for
// its four whole digits although its value is within range. The highest value is 10000, so 100.01,
// which would be 10001, is refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, PercentTexts,
    testing::Values(PercentRow{{"whole"}, "5", 500}, PercentRow{{"one_decimal"}, "0.5", 50},
                    PercentRow{{"two_decimals"}, "12.25", 1225}, PercentRow{{"no_whole_part"}, ".5", 50},
                    PercentRow{{"no_fraction_after_the_point"}, "7.", 700},
                    PercentRow{{"the_whole"}, "100", 10'000}, PercentRow{{"zero"}, "0", 0},
                    PercentRow{{"three_decimals"}, "0.001", std::nullopt},
                    PercentRow{{"above_the_whole"}, "100.01", std::nullopt},
                    PercentRow{{"four_whole_digits"}, "0100", std::nullopt},
                    PercentRow{{"point_alone"}, ".", std::nullopt}, PercentRow{{"empty"}, "", std::nullopt},
                    PercentRow{{"sign"}, "-5", std::nullopt}, PercentRow{{"space"}, " 5", std::nullopt},
                    PercentRow{{"decimal_comma"}, "0,5", std::nullopt},
                    PercentRow{{"two_points"}, "1.2.3", std::nullopt}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

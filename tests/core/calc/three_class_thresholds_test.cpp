// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "calc/three_class_classification.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Feeds two standards, written as text, and a sample size to ThreeClassThresholds and compares
// both resulting counts at once. The standards stay strings up to that call, so no floating-point
// value comes between the digits in a row and the result. Each expected count is n × standard /
// 100 rounded down.
struct ThresholdRow : test_support::TNamedRow {
  const char *lower, *upper;
  std::int64_t sampleSize;
  TThreeClassThresholds expected;
};

class ThreeClassThresholdsFromText : public testing::TestWithParam<ThresholdRow> {};

TEST_P(ThreeClassThresholdsFromText, AreTheFloorsOfTheExactProducts) {
  const ThresholdRow& row = GetParam();
  EXPECT_EQ(ThreeClassThresholds(row.lower, row.upper, row.sampleSize), row.expected);
}

// 99.95 % of 1000 is 999.5 and floors to 999, while 0.1 % is exactly 1 and must stay 1. At n = 9,
// 10 % is 0.9, so the upper count can be 0 too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThreeClassThresholdsFromText,
    testing::Values(ThresholdRow{"coverage_30_70_at_40", "30", "70", 40, {.Low = 12, .High = 28}},
                    // 50 × 0.58 is 28.999… in double.
                    ThresholdRow{"product_exactly_whole", "20", "58", 50, {.Low = 10, .High = 29}},
                    // The Single 6.7 is 6.6999998…, whose product would floor to 66.
                    ThresholdRow{
                        "decimal_standard_read_from_its_text", "6.7", "50", 1000, {.Low = 67, .High = 500}},
                    // Past the first 40 digits, the whole text decides.
                    ThresholdRow{"long_text_just_below_a_whole_count",
                                 "6.2999999999999999999999999999999999999999999",
                                 "50",
                                 1000,
                                 {.Low = 62, .High = 500}},
                    ThresholdRow{"largest_cluster_lot", "0.1", "99.95", 1000, {.Low = 1, .High = 999}},
                    ThresholdRow{"standard_zero", "0", "10", 9, {.Low = 0, .High = 0}}),
    test_support::RowName{});

}  // namespace
}  // namespace lqas

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>

#include "calc/tabulation.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

using test_support::RowName;
using test_support::TNamedRow;

struct ExcludedRow : TNamedRow {
  std::int64_t excluded;
};

class ExcludedCounts : public testing::TestWithParam<ExcludedRow> {};

// A cell holds 16 bits of excluded answers; past them the count is held
// aside, and reads back whole, beside its neighbours' own.
TEST_P(ExcludedCounts, ReadBackWhole) {
  AnswerCountTable table(3);
  table.AddRow();
  const std::size_t row = table.AddRow();
  for (std::int64_t k = 0; k < GetParam().excluded; ++k) table.AddExcluded(row, 1);
  table.AddPositive(row, 1);
  table.AddExcluded(row, 2);
  EXPECT_EQ(table.At(row, 1), (TAnswerCounts{.Positives = 1, .Excluded = GetParam().excluded}));
  EXPECT_EQ(table.At(row, 2), (TAnswerCounts{.Excluded = 1}));
  EXPECT_EQ(table.At(0, 1), TAnswerCounts{});
}

INSTANTIATE_TEST_SUITE_P(Cases, ExcludedCounts,
                         testing::Values(ExcludedRow{{"none"}, 0},
                                         ExcludedRow{{"last_held_in_the_cell"}, 65534},
                                         ExcludedRow{{"first_held_aside"}, 65535},
                                         ExcludedRow{{"well_beyond"}, 200000}),
                         RowName());

// A thousand indicators fill a block in a few hundred rows; every row
// keeps its own counts across the blocks.
TEST(AnswerCountTable, KeepsEachRowsCountsAcrossBlocks) {
  constexpr std::size_t kIndicators = 1000, kRows = 2000;
  AnswerCountTable table(kIndicators);
  for (std::size_t r = 0; r < kRows; ++r) {
    ASSERT_EQ(table.AddRow(), r);
    for (std::size_t k = 0; k < r % 7; ++k) table.AddPositive(r, kIndicators - 1);
    table.AddNegative(r, r % kIndicators);
  }
  EXPECT_EQ(table.Rows(), kRows);
  for (std::size_t r = 0; r < kRows; ++r) {
    const auto last = static_cast<std::int64_t>(r % 7);
    ASSERT_EQ(table.At(r, kIndicators - 1).Positives, last) << r;
    ASSERT_EQ(table.At(r, r % kIndicators).Negatives, 1) << r;
    ASSERT_EQ(table.At(r, (r + 1) % kIndicators).SampleSize(),
              (r + 1) % kIndicators == kIndicators - 1 ? last : 0)
        << r;
  }
}

}  // namespace
}  // namespace lqas

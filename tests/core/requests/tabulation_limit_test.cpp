// SPDX-License-Identifier: MIT
// The most cells a tabulation holds: a hundred million counts, four bytes
// each, are taken; one area more is refused where its first record names
// it. Slow: it fills the whole table.

#include <gtest/gtest.h>

#include <string>

#include "calc/domain_limits.h"
#include "requests/tabulation_calculation.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

using test_support::RowName;
using test_support::TNamedRow;

constexpr std::int64_t kIndicators = 1000;
constexpr std::int64_t kMostAreas = kMaxTabulationCells / kIndicators;

struct LimitRow : TNamedRow {
  std::int64_t areas;
  bool refused;
};

class TabulationLimit : public testing::TestWithParam<LimitRow> {};

TEST_P(TabulationLimit, HoldsCellsUpToItAndRefusesAnAreaBeyond) {
  std::string indicators = "indicator,column,positive,negative,excluded,lower,upper,classes\n";
  for (std::int64_t k = 0; k < kIndicators; ++k)
    indicators += "I" + std::to_string(k) + ",q,yes,no,,50,80,2\n";
  // Areas listed but never named in a record cost nothing.
  std::string areas = "area,population\n";
  for (std::int64_t a = 0; a < 2 * kMostAreas; ++a) areas += "A" + std::to_string(a) + ",\n";
  std::string records = "area,q\n";
  for (std::int64_t a = 0; a < GetParam().areas; ++a) records += "A" + std::to_string(a) + ",yes\n";
  const TTabulationResult result = Tabulate(
      {.Records = records, .Indicators = indicators, .Areas = std::string_view(areas), .AreaColumn = "area"});
  if (!GetParam().refused) {
    ASSERT_TRUE(std::holds_alternative<TTabulation>(result));
    EXPECT_EQ(std::get<TTabulation>(result).Summaries[kIndicators - 1].Areas, GetParam().areas);
    return;
  }
  ASSERT_TRUE(FileFaultOf(result) != nullptr);
  const TFileFault& fault = (*FileFaultOf(result));
  EXPECT_EQ(fault.File, TFaultFile::Records);
  EXPECT_EQ(fault.Fault.Reason, TFileReason::TooManyTabulatedAreas);
  EXPECT_EQ(fault.Fault.Line, kMostAreas + 2);
  EXPECT_EQ(fault.Fault.Message,
            "the records name more than 100000 areas, the most a tabulation of 1000 indicators holds "
            "(100000000 cells)");
}

INSTANTIATE_TEST_SUITE_P(Cases, TabulationLimit,
                         testing::Values(LimitRow{{"at_the_limit"}, kMostAreas, false},
                                         LimitRow{{"one_area_beyond"}, kMostAreas + 1, true}),
                         RowName());

}  // namespace
}  // namespace lqas

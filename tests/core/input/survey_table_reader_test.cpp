// SPDX-License-Identifier: MIT
#include "input/survey_table_reader.h"

#include <gtest/gtest.h>

namespace lqas {
namespace {

TEST(ReadSurveyTable, ReadsQuotedFieldsAnyColumnOrderAndAMissingPopulation) {
  const auto reading = ReadSurveyTable(
      "\xEF\xBB\xBFPositives,Area,N,Population\r\n"
      "15,North,19,1200\r\n"
      "9,\"South, \"\"camp\"\"\",19,300\r\n"
      "\r\n"
      "13,\"East\nside\",19,\r\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<TSurveyArea>>(reading));
  const auto& areas = std::get<std::vector<TSurveyArea>>(reading);
  ASSERT_EQ(areas.size(), 3u);
  EXPECT_EQ(areas[0], (TSurveyArea{"North", 19, 15, 1200, 2}));
  EXPECT_EQ(areas[1], (TSurveyArea{"South, \"camp\"", 19, 9, 300, 3}));
  EXPECT_EQ(areas[2], (TSurveyArea{"East\nside", 19, 13, std::nullopt, 5}));
}

TEST(ReadSurveyTable, DetectsSemicolonsAndTabs) {
  for (const char* text : {"area;n;positives\nA;19;3\n", "area\tn\tpositives\nA\t19\t3\n"}) {
    const auto reading = ReadSurveyTable(text);
    ASSERT_TRUE(std::holds_alternative<std::vector<TSurveyArea>>(reading)) << text;
    EXPECT_EQ(std::get<std::vector<TSurveyArea>>(reading).front().Positives, 3);
  }
}

struct FaultRow {
  const char* name;
  const char* text;
  std::optional<std::int64_t> defaultPopulation;
  TSurveyTableError expected;
};

class SurveyTableFaults : public testing::TestWithParam<FaultRow> {};

TEST_P(SurveyTableFaults, AreReportedWithTheirLineAndColumn) {
  const auto reading = ReadSurveyTable(GetParam().text, GetParam().defaultPopulation);
  ASSERT_TRUE(std::holds_alternative<TSurveyTableError>(reading));
  EXPECT_EQ(std::get<TSurveyTableError>(reading), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SurveyTableFaults,
    testing::Values(
        FaultRow{"empty_file", "", {}, {1, 0, "the file is empty"}},
        FaultRow{"header_only", "area,n,positives\n", {}, {2, 0, "the table has a header but no areas"}},
        FaultRow{"missing_column", "area,n\nA,19\n", {}, {1, 0, "the header has no column \"positives\""}},
        FaultRow{"short_row",
                 "area,n,positives\nA,19,3\nB,19\n",
                 {},
                 {3, 0, "expected 3 fields as in the header, found 2"}},
        FaultRow{
            "text_for_n", "area,n,positives\nA,many,3\n", {}, {2, 2, "n \"many\" is not a whole number"}},
        FaultRow{
            "positives_above_n", "area,n,positives\nA,19,20\n", {}, {2, 3, "positives may not exceed n"}},
        FaultRow{"n_zero", "area,n,positives\nA,0,0\n", {}, {2, 2, "n must be at least 1"}},
        FaultRow{"n_above_99", "area,n,positives\nA,120,3\n", {}, {2, 2, "n must be at most 99"}},
        FaultRow{"n_above_population",
                 "area,n,positives,population\nA,19,3,10\n",
                 {},
                 {2, 4, "n may not exceed the population"}},
        FaultRow{"n_above_default_population",
                 "area,n,positives\nA,19,3\n",
                 10,
                 {2, 2, "n may not exceed the population"}},
        FaultRow{
            "unclosed_quote", "area,n,positives\n\"A,19,3\n", {}, {2, 1, "a quoted field is never closed"}}),
    [](const testing::TestParamInfo<FaultRow>& info) { return info.param.name; });

TEST(DescribeSurveyTableError, NamesTheLineAndTheColumn) {
  EXPECT_EQ(DescribeSurveyTableError({4, 2, "n \"x\" is not a whole number"}),
            "line 4, column 2: n \"x\" is not a whole number");
  EXPECT_EQ(DescribeSurveyTableError({1, 0, "the file is empty"}), "line 1: the file is empty");
}

}  // namespace
}  // namespace lqas

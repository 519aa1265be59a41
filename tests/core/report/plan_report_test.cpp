// SPDX-License-Identifier: MIT
#include "report/plan_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "calc/plan_search.h"
#include "input/plan_criteria_reader.h"
#include "report/plan_csv.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

std::string ReadGolden(const std::string& name) {
  // Binary mode keeps the CR LF pairs of the golden file. Text mode on Windows would turn them
  // into LF and the comparison would fail.
  std::ifstream file(std::string(LQAS_GOLDEN_DIR) + "/" + name, std::ios::binary);
  // ASSERT_TRUE can't be used in a function that returns a value. With a missing file the test
  // goes on with an empty text, and this failure names the file.
  EXPECT_TRUE(file) << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The criteria as the window would read them from these texts, so that each
// stored standard is the one its text gives.
TPlanCriteria Read(const TPlanFields& fields) { return std::get<TPlanCriteria>(ReadPlanCriteria(fields)); }

std::vector<std::string> Lines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The search result is stored inside the condition, so the loop ends at the first position with
  // no CR LF after it. "a\r\n\r\n" gives "a" and "", and start ends at 5, the size of the text.
  for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(report.substr(start, end - start));
  EXPECT_EQ(start, report.size()) << "text after the last CR LF";
  return lines;
}

TEST(FormatPlanReport, LaysOutRowsUnderTheColumnHeadings) {
  // The numbers stand in the order of the report's columns: sample size, decision rule, upper
  // risk, lower risk.
  const TSamplingPlans plans{{12, 3, 7, 9}, {45, 30, 10, 0}};
  EXPECT_EQ(
      FormatPlanReport(Read({.LowerStandard = "5", .UpperStandard = "80", .LowerErrorLevel = 9}), plans),
      ReadGolden("layout_two_rows.txt"));
}

TEST(FormatPlanReport, WritesTheNoPlansBlockForAnEmptyList) {
  EXPECT_EQ(FormatPlanReport(Read({.LowerStandard = "40", .UpperStandard = "40"}), {}),
            ReadGolden("no_plans_found.txt"));
}

TEST(FormatPlanReport, ReportsARealSearchByteForByte) {
  // The same criteria drive the search and the heading, so the golden file depends on both the
  // plans found and their layout.
  const TPlanCriteria criteria =
      Read({.LowerStandard = "40", .UpperStandard = "60", .UpperErrorLevel = 2, .LowerErrorLevel = 2});
  EXPECT_EQ(FormatPlanReport(criteria, FindSamplingPlans(criteria)),
            ReadGolden("standards_40_60_errors_2_2.txt"));
}

struct HeadingRow : test_support::TNamedRow {
  TPlanCriteria criteria;
  // Zero-based index into the result of Lines.
  std::size_t line;
  const char* expected;
};

class HeadingLines : public testing::TestWithParam<HeadingRow> {};

TEST_P(HeadingLines, FillFromTheStoredValueAndEchoTheTypedText) {
  const HeadingRow& row = GetParam();
  // An empty plan list is enough, because the heading lines stand above the table.
  EXPECT_EQ(Lines(FormatPlanReport(row.criteria, {}))[row.line], row.expected);
}

// The fill space depends on the stored number, while the text is echoed as typed. So 9.99999999,
// stored as ten, gets no fill, and 7e0, stored as seven, gets one. " 5" ends up with three spaces
// after the colon: the fixed one, the fill and the typed one. The last row leaves the lower error
// level unset and so also pins its default of 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadingLines,
    testing::Values(
        HeadingRow{"single_digit_standard_gets_a_space", Read({.LowerStandard = "5", .UpperStandard = "50"}),
                   3, "    Lower standard :  5%"},
        HeadingRow{"standard_of_ten_gets_none", Read({.LowerStandard = "10", .UpperStandard = "50"}), 3,
                   "    Lower standard : 10%"},
        HeadingRow{"fraction_below_ten_gets_a_space", Read({.LowerStandard = "9.5", .UpperStandard = "50"}),
                   3, "    Lower standard :  9.5%"},
        HeadingRow{"text_stored_as_ten_gets_none",
                   Read({.LowerStandard = "9.99999999", .UpperStandard = "50"}), 3,
                   "    Lower standard : 9.99999999%"},
        HeadingRow{"leading_space_is_kept_beside_the_fill",
                   Read({.LowerStandard = " 5", .UpperStandard = "50"}), 3, "    Lower standard :   5%"},
        HeadingRow{"upper_standard_follows_the_same_rule",
                   Read({.LowerStandard = "1", .UpperStandard = "7e0"}), 4, "    Upper standard :  7e0%"},
        HeadingRow{"error_level_nine_gets_a_space",
                   Read({.LowerStandard = "1", .UpperStandard = "7", .UpperErrorLevel = 9}), 5,
                   "    Upper error <= :  9%"},
        HeadingRow{"error_level_ten_gets_none",
                   Read({.LowerStandard = "1", .UpperStandard = "7", .UpperErrorLevel = 9}), 6,
                   "    Lower error <= : 10%"}),
    test_support::RowName());

TEST(FormatPlanReport, KeepsRowsAt32CharactersWhenARiskIs100) {
  const auto lines = Lines(FormatPlanReport(
      Read({.LowerStandard = "5", .UpperStandard = "80", .LowerErrorLevel = 9}), {{99, 99, 100, 0}}));
  // The columns add up to 2 + 7 + 8 + 1 + 8 + 1 + 5 = 32 characters, and 100 still fits its
  // eight-wide column.
  EXPECT_EQ(lines[10], "99     99     100%       0%     ");
}

struct PlanRowRow : test_support::TNamedRow {
  TSamplingPlan plan;
  const char* expected;
};

class PlanRows : public testing::TestWithParam<PlanRowRow> {};

// Numbers a search gives come from a table, any others digit by digit.
TEST_P(PlanRows, EndEachNumberInItsColumn) {
  const auto lines = Lines(FormatPlanReport(
      Read({.LowerStandard = "5", .UpperStandard = "80", .LowerErrorLevel = 9}), {GetParam().plan}));
  EXPECT_EQ(lines[10], GetParam().expected);
}

// Numbers are right-aligned and end at characters 2, 9, 17 and 26, with a percent sign after each
// risk. A longer number takes up padding on its left: 1234 leaves four spaces before it where 15
// leaves six, and the columns after it stay in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanRows,
    testing::Values(PlanRowRow{"two_digit_numbers", {12, 34, 15, 20}, "12     34      15%      20%     "},
                    PlanRowRow{"one_digit_numbers", {5, 0, 0, 1}, " 5      0       0%       1%     "},
                    PlanRowRow{"three_digit_rule", {12, 100, 7, 9}, "12    100       7%       9%     "},
                    PlanRowRow{"four_digit_risk", {12, 3, 1234, 5}, "12      3    1234%       5%     "},
                    PlanRowRow{
                        "four_digit_lower_risk", {12, 3, 7, 1000}, "12      3       7%    1000%     "}),
    test_support::RowName());

// More rows than are laid out at once, every number of a search among them.
TEST(FormatPlanReport, WritesEveryRowOfTheLargestSearchAsPrintfWould) {
  const TPlanCriteria criteria =
      Read({.LowerStandard = "0", .UpperStandard = "99", .UpperErrorLevel = 20, .LowerErrorLevel = 20});
  const TSamplingPlans plans = FindSamplingPlans(criteria);
  const auto lines = Lines(FormatPlanReport(criteria, plans));
  // Ten lines precede the rows and two follow them. The check has to stop the test on failure,
  // since the loop below indexes lines by plan.
  ASSERT_EQ(lines.size(), 10 + plans.size() + 2);
  for (std::size_t k = 0; k < plans.size(); ++k) {
    char expected[64];
    // %lld needs a long long argument whatever integer type the risks have, hence the casts.
    std::snprintf(expected, sizeof expected, "%2d%7d%8lld%%%8lld%%     ", plans[k].SampleSize,
                  plans[k].DecisionRule, static_cast<long long>(plans[k].UpperRisk),
                  static_cast<long long>(plans[k].LowerRisk));
    // Stops at the first wrong row and prints its index, instead of repeating one layout error for
    // each plan.
    ASSERT_EQ(lines[10 + k], expected) << k;
  }
}

TEST(FormatPlanReport, HasTwoTableHeadingLinesKRowsARuleAndAnEmptyLine) {
  // Parentheses choose the constructor that takes a count, giving seven copies of one plan.
  const TSamplingPlans plans(7, TSamplingPlan{20, 5, 3, 4});
  const auto lines = Lines(
      FormatPlanReport(Read({.LowerStandard = "5", .UpperStandard = "80", .LowerErrorLevel = 9}), plans));
  ASSERT_EQ(lines.size(), 8u + 2u + 7u + 2u);
  EXPECT_EQ(lines[17], "---------------------------");
  EXPECT_EQ(lines[18], "");
}

TEST(FormatPlanReport, MakesWholeNumberHeadingLinesAsWideAsTheTitle) {
  const auto lines = Lines(FormatPlanReport(
      Read({.LowerStandard = "6", .UpperStandard = "40", .UpperErrorLevel = 3, .LowerErrorLevel = 20}), {}));
  // The label up to the colon takes 20 characters and "  6%" or " 20%" four more. A fraction such
  // as 9.5 would make its line wider, so only whole numbers are used here.
  for (std::size_t i : {0u, 1u, 3u, 4u, 5u, 6u}) EXPECT_EQ(lines[i].size(), 24u) << i;
}

TEST(FormatPlanCsv, WritesAHeaderAndOneLinePerPlan) {
  EXPECT_EQ(FormatPlanCsv({{12, 3, 7, 9}, {99, 99, 100, 0}}),
            "n,d,upper_risk,lower_risk\n12,3,7,9\n99,99,100,0\n");
  // No plans still gives the header line, and lines end in LF alone, unlike the report.
  EXPECT_EQ(FormatPlanCsv({}), "n,d,upper_risk,lower_risk\n");
}

// Numbers of 1,000 and more or below 0 are written in full, and the lines
// after them as before.
TEST(FormatPlanCsv, WritesAnyNumberInFullWhereverItComes) {
  EXPECT_EQ(FormatPlanCsv({{12, 3, 7, 9}, {10, 0, 1000, -1}, {11, 999, 2, 3}}),
            "n,d,upper_risk,lower_risk\n12,3,7,9\n10,0,1000,-1\n11,999,2,3\n");
}

// More lines than are laid out at once, every number of a search among them.
TEST(FormatPlanCsv, WritesEveryPlanOfTheLargestSearchAsPrintfWould) {
  const TSamplingPlans plans = FindSamplingPlans(
      Read({.LowerStandard = "0", .UpperStandard = "99", .UpperErrorLevel = 20, .LowerErrorLevel = 20}));
  std::string expected = "n,d,upper_risk,lower_risk\n";
  for (const TSamplingPlan& plan : plans) {
    char line[64];
    std::snprintf(line, sizeof line, "%d,%d,%lld,%lld\n", plan.SampleSize, plan.DecisionRule,
                  static_cast<long long>(plan.UpperRisk), static_cast<long long>(plan.LowerRisk));
    expected += line;
  }
  EXPECT_EQ(FormatPlanCsv(plans), expected);
}

}  // namespace
}  // namespace lqas

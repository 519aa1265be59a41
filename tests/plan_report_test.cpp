/*
 * Checks the text report and the CSV made from a list of sampling plans. Whole reports are
 * compared with golden files read as raw bytes, while finer rules are checked on single lines
 * after Lines() has cut the report at each CR LF. Most tests hand the formatter a plan list
 * written by hand, so they don't depend on the search; one feeds it the result of
 * FindSamplingPlans, so its golden file pins both steps together. Line indexes in the tests count
 * from zero and rest on a fixed layout: eight heading lines, two table heading lines, then the
 * plan rows.
 */
#include "report/plan_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "calc/plan_search.h"
#include "report/plan_csv.h"

namespace lqas {
namespace {

// The file is opened in binary mode so that its CR LF pairs arrive unchanged on platforms that
// translate line ends; the comparisons are byte for byte. A file that can't be opened is reported
// by name through a non-fatal check, and the function then returns an empty string, so the calling
// test goes on.
std::string ReadGolden(const std::string& name) {
  std::ifstream file(std::string(LQAS_GOLDEN_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Splits at CR LF and leaves the separators out. An empty line in the report becomes an empty
// string, so indexes match the lines a reader would count. A lone LF doesn't split, and stays
// visible inside a line.
std::vector<std::string> Lines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Each pass steps over the two separator bytes. For "a", CR LF, CR LF the start moves 0, 3, 5
  // and the result is "a" and an empty string; 5 is also the text's size, which is what the check
  // after the loop wants.
  for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(report.substr(start, end - start));
  // Text behind the last separator is not returned, so it has to be caught here; otherwise a
  // report without its final CR LF would look like one that is a line shorter.
  EXPECT_EQ(start, report.size()) << "text after the last CR LF";
  return lines;
}

TEST(FormatPlanReport, LaysOutRowsUnderTheColumnHeadings) {
  // The values stand in the order sample size, decision rule, upper risk, lower risk. The rows mix
  // one-digit and two-digit numbers in each column, so the golden file shows how both widths are
  // padded.
  const TSamplingPlans plans{{12, 3, 7, 9}, {45, 30, 10, 0}};
  EXPECT_EQ(FormatPlanReport(TPlanCriteria{.LowerStandard = 5,
                                           .UpperStandard = 80,
                                           .LowerText = "5",
                                           .UpperText = "80",
                                           .UpperErrorLimit = 10,
                                           .LowerErrorLimit = 9},
                             plans),
            ReadGolden("layout_two_rows.txt"));
}

// An empty list is passed directly, so the formatter alone decides on the block. The equal
// standards fit that case: the search tests show that 40 and 40 yield no plans.
TEST(FormatPlanReport, WritesTheNoPlansBlockForAnEmptyList) {
  EXPECT_EQ(FormatPlanReport(TPlanCriteria{.LowerStandard = 40,
                                           .UpperStandard = 40,
                                           .LowerText = "40",
                                           .UpperText = "40",
                                           .UpperErrorLimit = 10,
                                           .LowerErrorLimit = 10},
                             {}),
            ReadGolden("no_plans_found.txt"));
}

TEST(FormatPlanReport, ReportsARealSearchByteForByte) {
  // One criteria object feeds both the search and the formatter, so headings and rows describe the
  // same input. A mismatch here, while the tests on hand-written plans pass, points to the search.
  const TPlanCriteria criteria = TPlanCriteria{.LowerStandard = 40,
                                               .UpperStandard = 60,
                                               .LowerText = "40",
                                               .UpperText = "60",
                                               .UpperErrorLimit = 2,
                                               .LowerErrorLimit = 2};
  EXPECT_EQ(FormatPlanReport(criteria, FindSamplingPlans(criteria)),
            ReadGolden("standards_40_60_errors_2_2.txt"));
}

// One case for a single heading line: the criteria to format, which line to look at and the exact
// text wanted there.
struct HeadingRow {
  // Becomes the suffix of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores, as GoogleTest demands.
  const char* name;
  TPlanCriteria criteria;
  // Zero-based index into Lines(): 3 is the lower standard, 4 the upper standard, 5 the upper
  // error and 6 the lower error.
  std::size_t line;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// HeadingRow. Without it a failing case would be shown as raw bytes.
void PrintTo(const HeadingRow& row, std::ostream* os) { *os << row.name; }

class HeadingLines : public testing::TestWithParam<HeadingRow> {};

// The number decides whether a fill space is added, and the typed text is what gets printed. The
// plan list is empty because the heading lines don't need any rows.
TEST_P(HeadingLines, FillFromTheStoredValueAndEchoTheTypedText) {
  const HeadingRow& row = GetParam();
  EXPECT_EQ(Lines(FormatPlanReport(row.criteria, {}))[row.line], row.expected);
}

// Several cases pair a number with a text of another width, to tell the two sources apart.
// "9.99999999" is stored as 10, so it gets no fill although it starts with a single digit. " 5" is
// stored as 5, so the fill joins the typed space and three spaces follow the colon. "7e0" is
// stored as 7 and gets a fill although it is three characters long. The error levels have no typed
// text, and the number itself is both tested and printed.
INSTANTIATE_TEST_SUITE_P(Cases, HeadingLines,
                         testing::Values(HeadingRow{"single_digit_standard_gets_a_space",
                                                    TPlanCriteria{.LowerStandard = 5,
                                                                  .UpperStandard = 50,
                                                                  .LowerText = "5",
                                                                  .UpperText = "50",
                                                                  .UpperErrorLimit = 10,
                                                                  .LowerErrorLimit = 10},
                                                    3, "    Lower standard :  5%"},
                                         HeadingRow{"standard_of_ten_gets_none",
                                                    TPlanCriteria{.LowerStandard = 10,
                                                                  .UpperStandard = 50,
                                                                  .LowerText = "10",
                                                                  .UpperText = "50",
                                                                  .UpperErrorLimit = 10,
                                                                  .LowerErrorLimit = 10},
                                                    3, "    Lower standard : 10%"},
                                         HeadingRow{"fraction_below_ten_gets_a_space",
                                                    TPlanCriteria{.LowerStandard = 9.5f,
                                                                  .UpperStandard = 50,
                                                                  .LowerText = "9.5",
                                                                  .UpperText = "50",
                                                                  .UpperErrorLimit = 10,
                                                                  .LowerErrorLimit = 10},
                                                    3, "    Lower standard :  9.5%"},
                                         HeadingRow{"text_stored_as_ten_gets_none",
                                                    TPlanCriteria{.LowerStandard = 10,
                                                                  .UpperStandard = 50,
                                                                  .LowerText = "9.99999999",
                                                                  .UpperText = "50",
                                                                  .UpperErrorLimit = 10,
                                                                  .LowerErrorLimit = 10},
                                                    3, "    Lower standard : 9.99999999%"},
                                         HeadingRow{"leading_space_is_kept_beside_the_fill",
                                                    TPlanCriteria{.LowerStandard = 5,
                                                                  .UpperStandard = 50,
                                                                  .LowerText = " 5",
                                                                  .UpperText = "50",
                                                                  .UpperErrorLimit = 10,
                                                                  .LowerErrorLimit = 10},
                                                    3, "    Lower standard :   5%"},
                                         HeadingRow{"upper_standard_follows_the_same_rule",
                                                    TPlanCriteria{.LowerStandard = 1,
                                                                  .UpperStandard = 7,
                                                                  .LowerText = "1",
                                                                  .UpperText = "7e0",
                                                                  .UpperErrorLimit = 10,
                                                                  .LowerErrorLimit = 10},
                                                    4, "    Upper standard :  7e0%"},
                                         HeadingRow{"error_level_nine_gets_a_space",
                                                    TPlanCriteria{.LowerStandard = 1,
                                                                  .UpperStandard = 7,
                                                                  .LowerText = "1",
                                                                  .UpperText = "7",
                                                                  .UpperErrorLimit = 9,
                                                                  .LowerErrorLimit = 10},
                                                    5, "    Upper error <= :  9%"},
                                         HeadingRow{"error_level_ten_gets_none",
                                                    TPlanCriteria{.LowerStandard = 1,
                                                                  .UpperStandard = 7,
                                                                  .LowerText = "1",
                                                                  .UpperText = "7",
                                                                  .UpperErrorLimit = 9,
                                                                  .LowerErrorLimit = 10},
                                                    6, "    Lower error <= : 10%"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A risk of 100 is the widest a percent column must hold. In the expected row n and d take seven
// characters each, the upper risk eleven and the lower risk seven, padding included: 7 + 7 + 11 +
// 7 = 32.
TEST(FormatPlanReport, KeepsRowsAt32CharactersWhenARiskIs100) {
  const auto lines = Lines(FormatPlanReport(TPlanCriteria{.LowerStandard = 5,
                                                          .UpperStandard = 80,
                                                          .LowerText = "5",
                                                          .UpperText = "80",
                                                          .UpperErrorLimit = 10,
                                                          .LowerErrorLimit = 9},
                                            {{99, 99, 100, 0}}));
  // Index 10 is the first plan row, after the eight heading lines and the two table heading lines.
  // The trailing spaces belong to the expected text.
  EXPECT_EQ(lines[10], "99     99     100%       0%     ");
}

TEST(FormatPlanReport, HasTwoTableHeadingLinesKRowsARuleAndAnEmptyLine) {
  // Seven copies of one plan: equal plans must still get a row each, or the line count below would
  // come out smaller.
  const TSamplingPlans plans(7, TSamplingPlan{20, 5, 3, 4});
  const auto lines = Lines(FormatPlanReport(TPlanCriteria{.LowerStandard = 5,
                                                          .UpperStandard = 80,
                                                          .LowerText = "5",
                                                          .UpperText = "80",
                                                          .UpperErrorLimit = 10,
                                                          .LowerErrorLimit = 9},
                                            plans));
  // Must be a fatal check, since the indexes below are valid only with 19 lines. The seven rows
  // fill indexes 10 to 16, which puts the rule at 17 and the empty line at 18.
  ASSERT_EQ(lines.size(), 8u + 2u + 7u + 2u);
  EXPECT_EQ(lines[17], "---------------------------");
  EXPECT_EQ(lines[18], "");
}

// The criteria mix one and two digits on purpose: 6 and 3 need the fill space to reach the width
// that 40 and 20 have anyway. For the lower standard, 21 characters of label plus " 6%" make 24.
TEST(FormatPlanReport, MakesWholeNumberHeadingLinesAsWideAsTheTitle) {
  const auto lines = Lines(FormatPlanReport(TPlanCriteria{.LowerStandard = 6,
                                                          .UpperStandard = 40,
                                                          .LowerText = "6",
                                                          .UpperText = "40",
                                                          .UpperErrorLimit = 3,
                                                          .LowerErrorLimit = 20},
                                            {}));
  // Indexes 0 and 1 are compared with the same width as the four value lines; index 2 is left out.
  // The index is added to the message so that a failure names its line.
  for (std::size_t i : {0u, 1u, 3u, 4u, 5u, 6u}) EXPECT_EQ(lines[i].size(), 24u) << i;
}

// Unlike the report, the CSV ends its lines with a bare LF and writes risks without a percent
// sign.
TEST(FormatPlanCsv, WritesAHeaderAndOneLinePerPlan) {
  EXPECT_EQ(FormatPlanCsv({{12, 3, 7, 9}, {99, 99, 100, 0}}),
            "n,d,upper_risk,lower_risk\n12,3,7,9\n99,99,100,0\n");
  // An empty list still gives the header line, with no counterpart to the report's no-plans block.
  EXPECT_EQ(FormatPlanCsv({}), "n,d,upper_risk,lower_risk\n");
}

}  // namespace
}  // namespace lqas

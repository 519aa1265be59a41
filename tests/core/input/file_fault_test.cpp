// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "input/areas_file_reader.h"
#include "input/indicator_definitions_reader.h"
#include "input/survey_table_reader.h"
#include "requests/tabulation_calculation.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

using namespace test_support;

// What a front end words a fault from: the code and the values. The
// English beside them is the message the command line has always printed.
struct FileFaultRow : TNamedRow {
  // Called inside the test body, so that each reading runs as part of its own test and not while
  // the list of rows is being built.
  std::function<TCsvFault()> read;
  TFileReason reason;
  // The values stand in the order the message uses them, without the quotation marks the message
  // puts round them. A list of columns is one value and does carry its own quotes and commas.
  std::vector<std::string> values;
  const char* message;
};

// Returns a copy, since callers pass a temporary reading. When a reader accepts its text there is
// no fault to get, and std::get throws std::bad_variant_access, which fails the row.
template <typename Reading>
TCsvFault FaultOf(const Reading& reading) {
  return std::get<TCsvFault>(reading);
}

// Only for texts that Tabulate refuses with a file fault, as the result is dereferenced straight
// away. The fault is copied out before the temporaries it came from are gone.
TCsvFault TabulationFaultOf(const char* records, const char* indicators, const char* areas = nullptr) {
  TTabulationRequest request{.Records = records, .Indicators = indicators, .AreaColumn = "area"};
  // A null areas leaves the request without an areas file, so that a row can reach a fault in the
  // records or the indicators without listing its areas.
  if (areas) request.Areas = areas;
  return (*FileFaultOf(Tabulate(request))).Fault;
}

// The indicator Q1 and its column q1 differ in case, so that a value shows which of the two it
// came from. With no excluded column, an answer other than yes or no is in no list.
constexpr const char* kIndicators = "indicator,column,positive,negative,lower,upper\nQ1,q1,yes,no,50,80\n";

class FileFaults : public testing::TestWithParam<FileFaultRow> {};

TEST_P(FileFaults, CarryTheirReasonAndValuesBesideTheEnglish) {
  const TCsvFault fault = GetParam().read();
  // The reasons are compared by name, so that a failing row prints the two names.
  EXPECT_EQ(FileReasonName(fault.Reason), FileReasonName(GetParam().reason));
  EXPECT_EQ(fault.Values, GetParam().values);
  EXPECT_EQ(fault.Message, GetParam().message);
}

// Column names match whatever their case. In survey_column_twice, N in column 4 repeats the n of
// column 2, and the values give the name and the earlier column. In survey_column_missing, N is
// accepted as n, so positives is the one reported, and the list keeps the header's own spelling.
// The records header of thirteen columns shows twelve and then an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileFaults,
    testing::Values(
        FileFaultRow{"unclosed_quote",
                     [] { return FaultOf(ReadSurveyTable("area,n,positives\n\"A,19,3\n")); },
                     TFileReason::QuoteNeverClosed,
                     {},
                     "a quoted field is never closed"},
        FileFaultRow{"control_character",
                     [] { return FaultOf(ReadSurveyTable("area,n,positives\nA\x1b,19,3\n")); },
                     TFileReason::ControlCharacter,
                     {"0x1B"},
                     "a control character (0x1B) is not allowed"},
        FileFaultRow{"survey_count_not_whole",
                     [] { return FaultOf(ReadSurveyTable("area,n,positives\nA,abc,3\n")); },
                     TFileReason::NotAWholeNumber,
                     {"n", "abc"},
                     "n \"abc\" is not a whole number"},
        FileFaultRow{"survey_column_twice",
                     [] { return FaultOf(ReadSurveyTable("area,n,positives,N\nA,19,3,19\n")); },
                     TFileReason::ColumnNamedTwice,
                     {"n", "2"},
                     "the header names the column \"n\" twice, in column 2 and here"},
        FileFaultRow{
            "survey_column_missing",
            [] { return FaultOf(ReadSurveyTable("area,N,positive\nA,19,3\n")); },
            TFileReason::ColumnMissing,
            {"positives", "\"area\", \"N\", \"positive\""},
            "the header has no column \"positives\" (its columns are \"area\", \"N\", \"positive\")"},
        // Past twelve names the list is cut, and a long name as any quoted text.
        FileFaultRow{
            "records_area_missing_among_many_columns",
            [] { return TabulationFaultOf("zone,q1,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12,c13\n", kIndicators); },
            TFileReason::ColumnMissing,
            {"area",
             "\"zone\", \"q1\", \"c3\", \"c4\", \"c5\", \"c6\", \"c7\", \"c8\", \"c9\", \"c10\", "
             "\"c11\", \"c12\", …"},
            "the header has no column \"area\" (its columns are \"zone\", \"q1\", \"c3\", \"c4\", \"c5\", "
            "\"c6\", \"c7\", \"c8\", \"c9\", \"c10\", \"c11\", \"c12\", …)"},
        FileFaultRow{"indicator_column_missing_beside_a_long_name",
                     [] {
                       // The long name keeps its first 24 bytes, up to the underscore after
                       // "answered", and then gets an ellipsis. The short name beside it stays
                       // whole, as each name is cut by itself.
                       return TabulationFaultOf("area,household_head_answered_the_whole_form\nNord,yes\n",
                                                kIndicators);
                     },
                     TFileReason::RecordsColumnMissing,
                     {"q1", "\"area\", \"household_head_answered_…\""},
                     "the records have no column \"q1\" (their columns are \"area\", "
                     "\"household_head_answered_…\")"},
        FileFaultRow{"survey_wrong_width",
                     [] { return FaultOf(ReadSurveyTable("area,n,positives\nA,19\n")); },
                     TFileReason::WrongFieldCount,
                     {"3", "2"},
                     "expected 3 fields as in the header, found 2"},
        // A long value is cut where a character starts, never inside one.
        FileFaultRow{"area_listed_twice_cut",
                     [] {
                       return FaultOf(ReadAreasFile(
                           "area,population\nZone-sanitaire-de-Séguénéga,\nZone-sanitaire-de-Séguénéga,\n"));
                     },
                     TFileReason::AreaListedTwice,
                     {"Zone-sanitaire-de-Ségu…", "2"},
                     "the area \"Zone-sanitaire-de-Ségu…\" is already listed on line 2"},
        FileFaultRow{"indicator_answer_twice",
                     [] {
                       // The bar separates the answers of one list, and they are compared without
                       // regard to case, so Yes repeats yes within the same list.
                       return FaultOf(ReadIndicatorDefinitions(
                           "indicator,column,positive,negative,lower,upper\nQ1,q1,yes|Yes,no,50,80\n"));
                     },
                     TFileReason::AnswerListedTwice,
                     {"yes", "positive"},
                     "the answer \"yes\" is already listed as positive"},
        FileFaultRow{
            "records_answer_unassigned",
            [] { return TabulationFaultOf("area,q1\nNord,yes\nNord,peut-être\n", kIndicators); },
            TFileReason::AnswerInNoList,
            {"peut-être", "q1", "Q1"},
            "the answer \"peut-être\" in the column \"q1\" is in none of the lists of the indicator \"Q1\""},
        FileFaultRow{
            "records_area_unlisted",
            [] { return TabulationFaultOf("area,q1\nSud,yes\n", kIndicators, "area,population\nNord,\n"); },
            TFileReason::AreaNotListed,
            {"Sud"},
            "the area \"Sud\" is not in the areas file"},
        FileFaultRow{"population_below_sample",
                     [] {
                       // Nord has one yes and one no, an n of 2 for Q1, against a population of 1.
                       return TabulationFaultOf("area,q1\nNord,yes\nNord,no\n", kIndicators,
                                                "area,population\nNord,1\n");
                     },
                     TFileReason::PopulationBelowSampleSize,
                     {"1", "Nord", "2", "Q1"},
                     "the population 1 of the area \"Nord\" is below its n of 2 for the indicator \"Q1\""}),
    RowName());

// An indicator's standard is refused by the same check as a typed one, and
// keeps that fault, so that it can be worded as the field's own.
TEST(FileFaults, KeepTheRefusedStandardOfAnIndicator) {
  // The two standards are swapped, lower 80 and upper 50; everything else in the row is
  // acceptable.
  const TCsvFault fault = FaultOf(
      ReadIndicatorDefinitions("indicator,column,positive,negative,lower,upper\nQ1,q1,yes,no,80,50\n"));
  // This reason says only that a standard was refused. Which check refused it is in the nested
  // fault, whose message is passed on unchanged.
  EXPECT_EQ(fault.Reason, TFileReason::StandardRefused);
  ASSERT_TRUE(fault.Standard.has_value());
  EXPECT_EQ(fault.Standard->Reason, TReason::UpperBelowLower);
  EXPECT_EQ(fault.Message, fault.Standard->Message);
  // The sixth column is upper, the field that UpperBelowLower is blamed on, and not lower in the
  // fifth.
  EXPECT_EQ(fault.Column, 6);
}

}  // namespace
}  // namespace lqas

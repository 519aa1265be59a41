// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "requests/classification_calculation.h"
#include "requests/tabulation_calculation.h"
#include "tests/support/named_rows.h"
#include "tests/support/tabulation_fixture.h"

namespace lqas {
namespace {

using namespace test_support;

// Leaves the convention, the error levels and the cancel flag at their defaults, so a test states
// just what it varies. Areas can be absent as well as empty: reset() on a copy of this request
// gives a tabulation without an areas file.
TTabulationRequest FixtureRequest() {
  return {.Records = kFixtureRecords,
          .Indicators = kFixtureIndicators,
          .Areas = std::string_view(kFixtureAreas),
          .AreaColumn = kFixtureAreaColumn};
}

// ADD_FAILURE is used because a fatal assertion can't return from a function that yields a value.
// It prints which file was at fault and why. std::get then throws std::bad_variant_access, which
// ends the calling test, so a caller that gets a value back can index into it.
TTabulation Tabulated(const TTabulationRequest& request) {
  TTabulationResult result = Tabulate(request);
  if (const auto* fault = FileFaultOf(result))
    ADD_FAILURE() << static_cast<int>(fault->File) << ": " << DescribeCsvFault(fault->Fault);
  return std::get<TTabulation>(std::move(result));
}

// Indices follow the areas file, so 0 is Sud, 1 Nord and 2 Est. Est is listed but has no record,
// and must stay in Areas, marked as not surveyed.
TEST(Tabulate, CountsEachAreaAndIndicatorAsCountedByHand) {
  const TTabulation tabulation = Tabulated(FixtureRequest());
  ASSERT_EQ(tabulation.Areas.size(), 3u);
  EXPECT_EQ(tabulation.Areas[0].Name, "Sud");  // the areas file's order
  EXPECT_EQ(tabulation.Areas[1].Name, "Nord");
  EXPECT_EQ(tabulation.Areas[2].Name, "Est");
  EXPECT_FALSE(tabulation.Areas[2].Surveyed);
  EXPECT_EQ(tabulation.Counts.Rows(), 2u);  // an area without records takes no room
  // Positives, n and excluded answers of one cell. Excluded answers stand beside n and do not
  // weigh on the coverage: Sud's cell for indicator 1 is (2, 3, 1) and enters the overall coverage
  // further down as 2/3.
  const auto counts = [&](std::size_t area, std::size_t indicator) {
    const TAnswerCounts c = tabulation.Cell(area, indicator).Counts;
    return std::tuple{c.Positives, c.SampleSize(), c.Excluded};
  };
  EXPECT_EQ(counts(1, 0), std::tuple(3, 5, 1));
  EXPECT_EQ(counts(0, 0), std::tuple(3, 3, 1));
  EXPECT_EQ(counts(1, 1), std::tuple(3, 4, 2));
  EXPECT_EQ(counts(0, 1), std::tuple(2, 3, 1));
  // Est has no row in Counts, yet its index is valid for Cell: it reads as zeros with no decision.
  // Callers have to check Decision before they dereference it.
  EXPECT_EQ(counts(2, 0), std::tuple(0, 0, 0));
  EXPECT_FALSE(tabulation.Cell(2, 0).Decision.has_value());
}

// The same records give another order here: Nord comes first because a record names it first,
// while the areas file puts Sud first. Est disappears altogether, since only that file mentions
// it, and no area has a population size.
TEST(Tabulate, OrdersAreasByFirstAppearanceWithoutAnAreasFile) {
  TTabulationRequest request = FixtureRequest();
  request.Areas.reset();
  const TTabulation tabulation = Tabulated(request);
  ASSERT_EQ(tabulation.Areas.size(), 2u);
  EXPECT_EQ(tabulation.Areas[0].Name, "Nord");
  EXPECT_FALSE(tabulation.Areas[0].PopulationSize.has_value());
}

// n = 3 and 4 in areas of 120 and 200 at 40 and 70 %: d_low = ⌊1.2⌋ = 1,
// ⌊1.6⌋ = 1 and d_high = ⌊2.1⌋ = 2, ⌊2.8⌋ = 2; the risks are the
// hypergeometric tails with K = 48, 84 and 80, 140, summed exactly apart.
TEST(Tabulate, ClassifiesThreeWaysAgainstThresholdsAndRisksWorkedOutApart) {
  const TTabulation tabulation = Tabulated(FixtureRequest());
  // Sud has 2 positives of n = 3, above the low threshold 1 but not above the high threshold 2,
  // hence Moderate. UpperRisk is the chance of at most 1 positive with K = 84: (7140 + 52920) /
  // 280840 = 21.4 %. LowerRisk is the chance of more than 2 with K = 48: 17296 / 280840 = 6.2 %.
  // Both are held as whole percents.
  const TAreaDecision sud = *tabulation.Cell(0, 1).Decision;
  EXPECT_EQ(sud.Class, TAreaClass::Moderate);
  EXPECT_EQ(*sud.ThreeClass,
            (TThreeClassDecision{.LowThreshold = 1, .HighThreshold = 2, .UpperRisk = 21, .LowerRisk = 6}));
  // Nord has 3 positives of n = 4, above the high threshold 2, hence High. With K = 140 at most 1
  // positive has a chance of 8.2 %, and with K = 80 more than 2 have 17.7 %. The second shows that
  // risks are rounded to the nearest percent, since cutting off would give 17.
  const TAreaDecision nord = *tabulation.Cell(1, 1).Decision;
  EXPECT_EQ(nord.Class, TAreaClass::High);
  EXPECT_EQ(*nord.ThreeClass,
            (TThreeClassDecision{.LowThreshold = 1, .HighThreshold = 2, .UpperRisk = 8, .LowerRisk = 18}));
  // Est does not count among the 2 areas, and its population stays out of the weights too: they
  // divide by 320 = 200 + 120. The coverage is 0.46875 from Nord plus 0.25 from Sud, 0.71875 in
  // all.
  const TIndicatorSummary& summary = tabulation.Summaries[1];
  EXPECT_EQ(summary.Areas, 2);
  EXPECT_EQ(summary.Count(TAreaClass::Moderate), 1);
  EXPECT_EQ(summary.Count(TAreaClass::High), 1);
  EXPECT_TRUE(summary.Overall->PopulationWeighted);
  EXPECT_DOUBLE_EQ(summary.Overall->Coverage, 200.0 / 320 * 3 / 4 + 120.0 / 320 * 2 / 3);
}

// Every cell gets what lqas classify gives the same counts, population
// and standards, with either number of classes and either convention.
struct SameAsClassify : TNamedRow {
  // Given to both calculations, so a difference can't come from the convention.
  TRuleConvention convention;
  // False drops the areas file, which leaves every area without a population size, so both sides
  // must reckon without one.
  bool withAreas;
};

class TabulationCells : public testing::TestWithParam<SameAsClassify> {};

// Turns the counts of each indicator back into a survey table, lets ClassifySurvey classify it and
// compares the two row by row. Error levels are set on neither side, so the test also relies on
// both requests having the same defaults.
TEST_P(TabulationCells, AreClassifiedAsLqasClassifyClassifiesTheirCounts) {
  TTabulationRequest request = FixtureRequest();
  request.Convention = GetParam().convention;
  if (!GetParam().withAreas) request.Areas.reset();
  const TTabulation tabulation = Tabulated(request);
  // Lower and upper standard by indicator index. They repeat what the fixture's indicators say, so
  // a change of standards or of order there has to be made here as well.
  const char* standards[2][2] = {{"50", "80"}, {"40", "70"}};
  for (std::size_t k = 0; k < 2; ++k) {
    std::string table = "area,n,positives,population\n";
    // The area index behind each table row. Skipped areas leave no row, so a row number alone does
    // not tell the area.
    std::vector<std::size_t> surveyed;
    for (std::size_t a = 0; a < tabulation.Areas.size(); ++a) {
      const TTabulatedCell& cell = tabulation.Cell(a, k);
      // Such a cell has no decision to compare, as with Est when the areas file is given.
      if (cell.Counts.SampleSize() == 0) continue;
      const auto& population = tabulation.Areas[a].PopulationSize;
      // Nord's row for indicator 0 is "Nord,5,3,200" with the areas file and "Nord,5,3," without
      // it: the last field stays blank when there is no population.
      table += tabulation.Areas[a].Name + "," + std::to_string(cell.Counts.SampleSize()) + "," +
               std::to_string(cell.Counts.Positives) + "," + (population ? std::to_string(*population) : "") +
               "\n";
      surveyed.push_back(a);
    }
    const auto classified =
        ClassifySurvey({.Standards = {.LowerStandard = standards[k][0], .UpperStandard = standards[k][1]},
                        .Table = table,
                        .Convention = GetParam().convention,
                        .Classes = tabulation.Indicators[k].Classes});
    // A refused table makes std::get throw and ends the test here. The reference points into
    // classified, which therefore has to outlive the loop.
    const auto& areas = std::get<TClassification>(classified).Areas;
    // Fatal, because the loop uses the row number as an index into surveyed.
    ASSERT_EQ(areas.size(), surveyed.size());
    for (std::size_t row = 0; row < areas.size(); ++row) {
      // Dereferencing is allowed here since surveyed holds only areas with n above zero. Rule and
      // ThreeClass are compared along with the class, so two results that reach the same class by
      // different thresholds or risks still fail.
      const TAreaDecision cell = *tabulation.Cell(surveyed[row], k).Decision;
      EXPECT_EQ(cell.Class, areas[row].Decision.Class) << areas[row].Area.Name << ", indicator " << k;
      EXPECT_EQ(cell.Rule, areas[row].Decision.Rule) << areas[row].Area.Name << ", indicator " << k;
      EXPECT_EQ(cell.ThreeClass, areas[row].Decision.ThreeClass)
          << areas[row].Area.Name << ", indicator " << k;
    }
    EXPECT_DOUBLE_EQ(tabulation.Summaries[k].Overall->Coverage,
                     std::get<TClassification>(classified).Overall.Coverage);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TabulationCells,
                         testing::Values(SameAsClassify{"balanced_finite", TRuleConvention::Balanced, true},
                                         SameAsClassify{"balanced_infinite", TRuleConvention::Balanced,
                                                        false},
                                         SameAsClassify{"table_finite", TRuleConvention::Table, true},
                                         SameAsClassify{"table_infinite", TRuleConvention::Table, false}),
                         RowName());

// A fault in any of the three files names the file, the line and column,
// and the value; no tabulation comes with it.
struct FaultRow : TNamedRow {
  // The three texts are passed on as they stand, header line included.
  const char* records;
  const char* indicators;
  const char* areas;  // none: no areas file
  TFaultFile file;
  std::int64_t line, column;
  const char* message;
};

// Nord has two answers, one yes and one no, and Sud one. Nord's n of 2 is what the case with a
// population of 1 runs into. The separator here is a semicolon while the indicators use commas, so
// the files of one request need not share it.
constexpr const char* kRecords = "id;area;q1\n1;Nord;yes\n2;Nord;no\n3;Sud;oui\n";
constexpr const char* kIndicators =
    "indicator,column,positive,negative,lower,upper\nQ1,q1,yes|oui,no,50,80\n";

class TabulationFaults : public testing::TestWithParam<FaultRow> {};

TEST_P(TabulationFaults, NameTheFileLineColumnAndValue) {
  const FaultRow& row = GetParam();
  TTabulationRequest request{.Records = row.records, .Indicators = row.indicators, .AreaColumn = "area"};
  // A string_view may not be built from a null pointer, so a row without an areas file has to
  // leave the field unset.
  if (row.areas) request.Areas = row.areas;
  const TTabulationResult result = Tabulate(request);
  ASSERT_TRUE(FileFaultOf(result) != nullptr);
  const TFileFault& fault = (*FileFaultOf(result));
  EXPECT_EQ(fault.File, row.file);
  EXPECT_EQ(fault.Fault.Line, row.line);
  EXPECT_EQ(fault.Fault.Column, row.column);
  EXPECT_EQ(fault.Fault.Message, row.message);
}

// Several rows pin how text is compared. The quoted answer " Maybe" is reported without its
// leading space, and " Nord " is the same area as Nord. Case is ignored: YES collides with yes,
// and the columns Q1 and q1 count as one name read twice. Where two entries clash, the fault
// points at the later one and its message tells where the earlier one stands, if it has a line or
// column to give.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabulationFaults,
    testing::Values(
        FaultRow{"answer_in_no_list", "id;area;q1\n1;Nord;yes\n2;Nord;\" Maybe\"\n", kIndicators, nullptr,
                 TFaultFile::Records, 3, 3,
                 "the answer \"Maybe\" in the column \"q1\" is in none of the lists of the indicator \"Q1\""},
        FaultRow{"area_column_missing", "id;zone;q1\n1;Nord;yes\n", kIndicators, nullptr, TFaultFile::Records,
                 1, 0, "the header has no column \"area\" (its columns are \"id\", \"zone\", \"q1\")"},
        FaultRow{"area_blank", "id;area;q1\n1; ;yes\n", kIndicators, nullptr, TFaultFile::Records, 2, 2,
                 "the record names no area"},
        FaultRow{"area_not_listed", kRecords, kIndicators, "area,population\nNord,100\n", TFaultFile::Records,
                 4, 2, "the area \"Sud\" is not in the areas file"},
        FaultRow{"record_too_short", "id;area;q1\n1;Nord\n", kIndicators, nullptr, TFaultFile::Records, 2, 0,
                 "expected 3 fields as in the header, found 2"},
        FaultRow{"column_read_twice", "id;area;Q1;q1\n1;Nord;yes;no\n", kIndicators, nullptr,
                 TFaultFile::Records, 1, 4, "the header names the column \"Q1\" twice, in column 3 and here"},
        FaultRow{"column_missing", kRecords,
                 "indicator,column,positive,negative,lower,upper\nQ1,q2,yes,no,50,80\n", nullptr,
                 TFaultFile::Indicators, 2, 2,
                 "the records have no column \"q2\" (their columns are \"id\", \"area\", \"q1\")"},
        FaultRow{"standards_reversed", kRecords,
                 "indicator,column,positive,negative,lower,upper\nQ1,q1,yes,no,80,50\n", nullptr,
                 TFaultFile::Indicators, 2, 6, "Upper level may not be less than lower level."},
        FaultRow{"standard_not_a_number", kRecords,
                 "indicator,column,positive,negative,lower,upper\nQ1,q1,yes,no,5O,80\n", nullptr,
                 TFaultFile::Indicators, 2, 5, "You must specify a number (%) for the lower level."},
        FaultRow{"classes_four", kRecords,
                 "indicator,column,positive,negative,lower,upper,classes\nQ1,q1,yes,no,50,80,4\n", nullptr,
                 TFaultFile::Indicators, 2, 7, "classes \"4\" is neither 2 nor 3"},
        FaultRow{"answer_in_two_lists", kRecords,
                 "indicator,column,positive,negative,lower,upper\nQ1,q1,yes|oui,No|YES,50,80\n", nullptr,
                 TFaultFile::Indicators, 2, 4, "the answer \"yes\" is already listed as positive"},
        FaultRow{"empty_answer", kRecords,
                 "indicator,column,positive,negative,lower,upper\nQ1,q1,yes| |oui,no,50,80\n", nullptr,
                 TFaultFile::Indicators, 2, 3,
                 "an empty answer in the list (a blank answer is always excluded)"},
        FaultRow{"no_negative", kRecords,
                 "indicator,column,positive,negative,lower,upper\nQ1,q1,yes|oui,,50,80\n", nullptr,
                 TFaultFile::Indicators, 2, 4, "no answer is listed as negative"},
        FaultRow{"indicator_twice", kRecords,
                 "indicator,column,positive,negative,lower,upper\nQ1,q1,yes,no,50,80\nQ1,q1,yes,no,40,80\n",
                 nullptr, TFaultFile::Indicators, 3, 1, "the indicator \"Q1\" is already defined on line 2"},
        FaultRow{
            "indicators_header_incomplete", kRecords, "indicator,column,positive,negative,lower\n", nullptr,
            TFaultFile::Indicators, 1, 0,
            "the header has no column \"upper\" (its columns are \"indicator\", \"column\", \"positive\", "
            "\"negative\", \"lower\")"},
        FaultRow{"population_below_n", kRecords, kIndicators, "area,population\nNord,1\nSud,\n",
                 TFaultFile::Areas, 2, 2,
                 "the population 1 of the area \"Nord\" is below its n of 2 for the indicator \"Q1\""},
        FaultRow{"area_listed_twice", kRecords, kIndicators, "area,population\nNord,10\n Nord ,20\n",
                 TFaultFile::Areas, 3, 1, "the area \"Nord\" is already listed on line 2"},
        FaultRow{"population_not_a_number", kRecords, kIndicators, "population;area\nten;Nord\n",
                 TFaultFile::Areas, 2, 1, "population \"ten\" is not a whole number"}),
    RowName());

TEST(Tabulate, RefusesMoreThanNinetyNineAnswersForOneAreaNamingTheHundredth) {
  std::string records = "area,q1\n";
  // Fifty of each answer, so neither kind comes near 99 alone: the limit applies to positives and
  // negatives together.
  for (int k = 0; k < 100; ++k) records += k % 2 ? "Nord,yes\n" : "Nord,no\n";
  const TTabulationResult result =
      Tabulate({.Records = records, .Indicators = kIndicators, .AreaColumn = "area"});
  const auto& fault = (*FileFaultOf(result));
  EXPECT_EQ(fault.Fault, CsvFault(101, 2, TFileReason::TooManyAnswers, {"Nord", "99", "Q1"}));
  EXPECT_EQ(fault.Fault.Message, "the area \"Nord\" has more than 99 answers for the indicator \"Q1\"");
}

// An error level is an input field and not part of a file, so the refusal is found through
// FieldFaultOf, with no line or column.
TEST(Tabulate, RefusesAnErrorLevelOutOfRange) {
  TTabulationRequest request = FixtureRequest();
  request.LowerErrorLevel = 21;
  const TTabulationResult result = Tabulate(request);
  EXPECT_EQ((*FieldFaultOf(result)).Field, TInputField::LowerErrorLevel);
}

TEST(Tabulate, StopsWhenCancelledAndCountsAllWhenNot) {
  std::string records = "area,q1\n";
  // k / 50 gives 400 areas of 50 answers each. That keeps every area below the limit of 99
  // answers, so cancelling is the only thing that can stop this count.
  for (int k = 0; k < 20'000; ++k) records += "A" + std::to_string(k / 50) + (k % 2 ? ",yes\n" : ",no\n");
  std::atomic<bool> cancelled = true;
  const TTabulationRequest request{
      .Records = records, .Indicators = kIndicators, .AreaColumn = "area", .Cancelled = &cancelled};
  const TTabulationResult stopped = Tabulate(request);
  ASSERT_TRUE(FileFaultOf(stopped) != nullptr);
  EXPECT_EQ((*FileFaultOf(stopped)).Fault.Message, "the count was cancelled");
  // The request holds a pointer to the flag, so clearing it here changes what the same const
  // request does on its next run.
  cancelled = false;
  EXPECT_EQ(Tabulated(request).Areas.size(), 400U);
}

TEST(Tabulate, ReportsTheShareOfTheRecordsCountedEveryFewThousandRecords) {
  std::string records = "area,q1\n";
  std::vector<double> ends;  // where the records the count reports after end
  // k starts at 1 so that k % 4096 == 0 means 4096 records have just been added. That holds at
  // 4096, 8192, 12288 and 16384, which makes four ends.
  for (int k = 1; k <= 20'000; ++k) {
    records += "A" + std::to_string(k / 50) + (k % 2 ? ",yes\n" : ",no\n");
    if (k % 4096 == 0) ends.push_back(static_cast<double>(records.size()));
  }
  std::vector<double> shares;
  // Called for its progress reports alone. The tabulation is dropped, but a fault would still fail
  // the test.
  Tabulated(
      {.Records = records, .Indicators = kIndicators, .AreaColumn = "area", .OnProgress = [&](double share) {
         shares.push_back(share);
       }});
  // Four reports and no fifth: the 3616 records after the last full step end without one, so a
  // listener can't wait for a share of 1.
  ASSERT_EQ(shares.size(), ends.size());
  // Shares are measured in bytes of the records text, not in records. The text is 164510 bytes
  // long, so 1e-4 allows about 16 bytes, less than two records.
  for (std::size_t i = 0; i < shares.size(); ++i)
    EXPECT_NEAR(shares[i], ends[i] / static_cast<double>(records.size()), 1e-4) << i;
}

}  // namespace
}  // namespace lqas

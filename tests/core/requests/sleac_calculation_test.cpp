// SPDX-License-Identifier: MIT
#include "requests/sleac_calculation.h"

#include <gtest/gtest.h>

#include <string>

#include "requests/classification_calculation.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Worked by hand at k = 3 (R_out, both proportions), with 3 classes at
// 20 % and 58 %: d_low = ⌊n/5⌋, d_high = ⌊0.58 n⌋, where n = 50 gives 29,
// not the 28 that 50 × 0.58 gives in double.
constexpr std::string_view kTable =
    "area,cases_in,cases_out,rec_in\n"
    "A,2,3,4\n"      // R_out 1; cf 2/5, d 1..2: moderate; tc 6/10, d 2..5: high
    "B,0,0,5\n"      // R_out 0; no cases; tc 5/5: high
    "C,25,20,4\n"    // R_out 1; cf 25/45, d 9..26: moderate; tc 29/50, d 10..29: moderate
    "D,2,9,1\n"      // R_out 1; cf 2/11, d 2..6: low; tc 3/13, d 2..7: moderate
    "E,50,50,0\n";   // R_out 0; cf and tc 50/100, d 20..58: moderate

// Unwraps a result that is expected to succeed. The function returns a value, so it cannot use
// ASSERT, which needs a void return. A fault is recorded by EXPECT, and std::get then throws,
// which ends the calling test.
TSleacCalculation Calculated(const TSleacRequest& request) {
  TSleacResult result = CalculateSleac(request);
  EXPECT_FALSE(FaultOf(result));
  return std::get<TSleacCalculation>(std::move(result));
}

TEST(CalculateSleac, ClassifiesThreeClassesWithExactThresholds) {
  // The recovering factor is left at its default, and the expected rows hold for the k = 3 of the
  // table's comments.
  const TSleacCalculation sleac =
      Calculated({.Standards = {.LowerStandard = "20", .UpperStandard = "58"}, .Table = kTable, .Classes = 3});
  // Row C guards the exact threshold. Its tc is (25 + 4) / (25 + 20 + 4 + 1) = 29/50, and 29 does
  // not exceed d_high = 29, so it is moderate; a threshold of 28 would make it high. Row B has no
  // cases, so its cf stays blank and the class column says so, while its tc is still classified.
  EXPECT_EQ(sleac.Csv,
            "area,cases_in,cases_out,rec_in,rec_out,cf,cf_class,tc,tc_class\n"
            "A,2,3,4,1,40.00,moderate,60.00,high\n"
            "B,0,0,5,0,,no cases,100.00,high\n"
            "C,25,20,4,1,55.56,moderate,58.00,moderate\n"
            "D,2,9,1,1,18.18,low,23.08,moderate\n"
            "E,50,50,0,0,50.00,moderate,50.00,moderate\n");
  EXPECT_TRUE(sleac.Warnings.empty());
}

// Takes the two-class results from the counts and checks them against ClassifySurvey, so the
// expected classes are not written out by hand.
TEST(CalculateSleac, ClassifiesTwoClassesAsASurveyTableOfTheSameCountsIs) {
  const TSleacRequest request{.Standards = {.LowerStandard = "20", .UpperStandard = "50"}, .Table = kTable};
  const TSleacCalculation sleac = Calculated(request);
  // Writes one survey row for each proportion that has a total from 1 to 99. Of the ten
  // proportions, the cf of B has a total of 0 and both of E have 100, so seven rows remain.
  std::string survey = "area,n,positives\n";
  for (const TSleacClassifiedArea& area : sleac.Areas)
    for (const TProportionCount& p : {area.Figures.CaseFinding, area.Figures.TreatmentCoverage})
      if (p.Total > 0 && p.Total <= 99)
        survey += area.Area.Name + "," + std::to_string(p.Total) + "," + std::to_string(p.Positives) + "\n";
  const TClassificationResult classified =
      ClassifySurvey({.Standards = request.Standards, .Table = survey, .Classes = 2});
  ASSERT_FALSE(FaultOf(classified));
  // Walks the survey's areas in step with the loop below. It moves on just for the proportions
  // that were written to the survey, so the two loops must keep the same order and the same limits
  // on the total, or classes of different rows would be compared.
  auto next = std::get<TClassification>(classified).Areas.begin();
  for (const TSleacClassifiedArea& area : sleac.Areas)
    for (const auto& [p, shown] : {std::pair{area.Figures.CaseFinding, area.CaseFindingClass},
                                   std::pair{area.Figures.TreatmentCoverage, area.TreatmentClass}}) {
      // No cases means no class at all, which differs from NoRule, the class given when the total
      // is above 99.
      if (p.Total == 0)
        EXPECT_FALSE(shown) << area.Area.Name;
      else if (p.Total > 99)
        EXPECT_EQ(shown, TAreaClass::NoRule) << area.Area.Name;
      else
        EXPECT_EQ(shown, (next++)->Decision.Class) << area.Area.Name;
    }
}

TEST(CalculateSleac, PoolsByPopulationAndTestsWhetherTheAreasDiffer) {
  // cf 2/10 and 8/10 weighted 1:3: 0.25 × 0.2 + 0.75 × 0.8, variance
  // 0.25² × 0.9 × 0.16 / 9 + 0.75² × (29/30) × 0.16 / 9 = 0.0106…; X² = 7.2 on 1 df.
  const TSleacCalculation sleac = Calculated({.Table =
                                                  "area,cases_in,cases_out,rec_in,population\n"
                                                  "A,2,8,0,100\n"
                                                  "B,8,2,0,300\n"
                                                  "C,0,0,0,50\n",
                                              .Overall = true});
  // A and B have no recovering cases, so their tc counts equal their cf counts and the two lines
  // of the table below come out alike.
  const TSleacPooled& cf = sleac.Overall.CaseFinding;
  // Both are optional, so they are checked before the dereferences below.
  ASSERT_TRUE(cf.Estimate && cf.Test);
  // The weights are 100/400 and 300/400. C has no cases and is left out, so its population of 50
  // does not enter the sum. The tolerance allows for rounding in the last digits of a double.
  EXPECT_NEAR(cf.Estimate->Coverage, 0.65, 1e-15);
  EXPECT_TRUE(cf.Estimate->PopulationWeighted);
  // Pooled, 10 of 20 are positive, so 5 positives and 5 negatives are expected in each area. The
  // four cells are each off by 3, which gives 4 × 9 / 5 = 7.2.
  EXPECT_DOUBLE_EQ(cf.Test->Statistic, 7.2);
  EXPECT_TRUE(cf.Test->Patchy);
  EXPECT_EQ(cf.AreasLeftOut, 1);
  // With Overall set, the CSV holds one line per indicator in place of one per area. The interval
  // is 0.65 ± 1.96 × √0.0106…, or 65 ± 20.24 points.
  EXPECT_EQ(sleac.Csv,
            "indicator,estimate,low,high,weights,chi_square,df,p_value,patchy,areas_left_out\n"
            "cf,65.00,44.76,85.24,population,7.200,1,0.0073,yes,1\n"
            "tc,65.00,44.76,85.24,population,7.200,1,0.0073,yes,1\n");
}

struct GapRow : test_support::TNamedRow {
  // Kept as texts, since the gap has to be judged on the decimals as typed.
  std::string_view lower, upper;
  bool warned;
};

class SleacStandardsGap : public testing::TestWithParam<GapRow> {};

// Checks the warning in both places, the list and the printed report, so that neither can change
// without the other.
TEST_P(SleacStandardsGap, WarnsWhenTheStandardsAreLessThanThirtyPointsApart) {
  const TSleacCalculation sleac = Calculated(
      {.Standards = {.LowerStandard = GetParam().lower, .UpperStandard = GetParam().upper}, .Table = kTable});
  EXPECT_EQ(!sleac.Warnings.empty(), GetParam().warned);
  EXPECT_EQ(sleac.Report.find("Warning: The standards are less than 30 points apart") != std::string::npos,
            GetParam().warned);
}

// The limit itself, a gap of exactly 30, gives no warning. 0.35 and 30.35 have no exact binary
// form, so a rounded difference could fall on the wrong side. 50 - 20.000000000001 is short by a
// trillionth, which a Single would lose by rounding the lower standard to 20.
INSTANTIATE_TEST_SUITE_P(Gaps, SleacStandardsGap,
                         testing::Values(GapRow{{"Thirty"}, "20", "50", false},
                                         GapRow{{"ThirtyInDecimals"}, "0.35", "30.35", false},
                                         GapRow{{"AHundredthShort"}, "20", "49.99", true},
                                         GapRow{{"ATrillionthShort"}, "20.000000000001", "50", true},
                                         GapRow{{"Twenty"}, "30", "50", true}),
                         test_support::RowName());

// 0 is the value just below the allowed range of 1 to 100, and the fault must name the factor
// although the table itself can be read.
TEST(CalculateSleac, RefusesARecoveringFactorOutOfRange) {
  const TSleacResult result = CalculateSleac({.Table = kTable, .RecoveringFactor = 0});
  const TFieldFault* fault = FieldFaultOf(result);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->Field, TInputField::RecoveringFactor);
  EXPECT_EQ(fault->Message, "The recovering factor must be a whole number from 1 to 100.");
}

// The population is the second column here and the last one in the pooling test, so columns have
// to be found by their header names.
TEST(CalculateSleac, RefusesMoreCasesThanThePopulationAtItsColumn) {
  // 2 + 9 + 1 + R_out 1 = 13 cases in a population of 12.
  const TSleacResult result = CalculateSleac({.Table = "area,population,cases_in,cases_out,rec_in\nD,12,2,9,1\n"});
  // A fault inside the table is a file fault with a position, unlike the factor's fault, which
  // names an input field.
  const TFileFault* fault = FileFaultOf(result);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->Fault.Line, 2);
  EXPECT_EQ(fault->Fault.Column, 2);
  EXPECT_EQ(fault->Fault.Message,
            "the cases, with those recovering outside the programme, number 13, more than the population");
}

}  // namespace
}  // namespace lqas

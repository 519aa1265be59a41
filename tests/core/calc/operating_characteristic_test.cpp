// SPDX-License-Identifier: MIT
#include "calc/operating_characteristic.h"

#include <gtest/gtest.h>

#include "calc/binomial_risks.h"
#include "calc/hypergeometric_risks.h"
#include "input/standard_number.h"
#include "report/oc_report.h"

namespace lqas {
namespace {

// Tests the curve of P(X > d) over the share of positives, and the text written from it. Levels
// are whole hundredths of a percent and probabilities whole millionths, so 630 stands for 6.3 %
// and 526138 for 0.526138. The curve is compared with the plan's own risks, with a known binomial
// value and with the exact hypergeometric fraction. The report tests feed hand-made points and
// plans to the formatters and compare the complete output.
TEST(LevelFromHundredths, IsWhatTheStandardFieldReads) {
  // Equality is exact on purpose: 6.3 has no exact binary form, and a level computed by another
  // route could differ in the last bit from the standard that was typed.
  for (const auto& [hundredths, text] : {std::pair{630, "6.3"}, std::pair{0, "0"}, std::pair{1, "0.01"},
                                         std::pair{9999, "99.99"}, std::pair{3000, "30"}})
    EXPECT_EQ(LevelFromHundredths(hundredths), ReadStandardNumber(text).Value) << text;
}

// The curve passes through the plan's own risks, bit for bit, so that a
// plan shows the same percentages in every table and curve.
TEST(InfinitePAbove, IsTheLowerRiskAtTheLowerStandardAndOneMinusTheUpperRiskAtTheUpper) {
  for (const auto& [lower, upper] : {std::pair{6.3f, 30.0f}, std::pair{30.0f, 80.0f}, std::pair{0.0f, 99.0f}})
    for (std::int32_t n : {10, 19, 57, 99})
      for (std::int32_t d = 0; d <= n; d += 3) {
        const TPlanRisks risks = PlanRisks(n, d, QFromStandard(lower), QFromStandard(upper));
        EXPECT_EQ(InfinitePAbove(n, d, lower), risks.LowerRisk) << n << "," << d;
        // UpperRisk is the cumulative P(X ≤ d), so it has to be turned into its complement before
        // it can be compared with P(X > d).
        EXPECT_EQ(InfinitePAbove(n, d, upper), LowerRiskFromCumulative(risks.UpperRisk)) << n << "," << d;
      }
}

TEST(OperatingCharacteristic, RunsFromZeroToOneAtTheGivenStep) {
  const std::vector<TOcPoint> points = OperatingCharacteristic(19, 5, 1);
  ASSERT_EQ(points.size(), 10'001u);
  EXPECT_EQ(points.front().LevelHundredths, 0);
  EXPECT_EQ(points.front().PAboveMillionths, 0);
  EXPECT_EQ(points.back().LevelHundredths, 10'000);
  EXPECT_EQ(points.back().PAboveMillionths, 1'000'000);
  // Rising, up to the grain of the single-precision sums: near 1 they step
  // by 6e-8, which can tip a value near half a millionth either way.
  for (std::size_t k = 1; k < points.size(); ++k)
    ASSERT_GE(points[k].PAboveMillionths, points[k - 1].PAboveMillionths - 1) << k;
}

// Binomial P(X > 5) for n = 19 at 30 % is 0.526138 to six places.
TEST(OperatingCharacteristic, GivesTheBinomialTailInMillionths) {
  // With a step of 3000 the point at index 1 is the one at 30 %.
  EXPECT_EQ(OperatingCharacteristic(19, 5, 3000)[1].PAboveMillionths, 526'138);
}

TEST(OperatingCharacteristic, InAFiniteAreaIsTheExactHypergeometricTail) {
  for (const TOcPoint& point : OperatingCharacteristic(10, 2, 500, 40)) {
    // Division rounded up: at 5 % this is 29999 / 10000 = 2. Each level on this grid gives a whole
    // number of the 40 cases, so the rounding adds nothing here.
    const std::int64_t positives = (40 * point.LevelHundredths + 9999) / 10'000;
    const TExactTails exact = ExactHypergeometricTails({40, positives, 10}, 2);
    const double expected = static_cast<double>(exact.Above.convert_to<long long>()) /
                            static_cast<double>(exact.Total.convert_to<long long>());
    // Half a millionth is the most that rounding to whole millionths can take away or add.
    EXPECT_NEAR(static_cast<double>(point.PAboveMillionths) / 1e6, expected, 5e-7) << point.LevelHundredths;
  }
}

TEST(OcReport, WritesTheCurveAsCsvWithFixedDecimals) {
  EXPECT_EQ(FormatOcCsv({{0, 0}, {630, 12345}, {10'000, 1'000'000}}),
            "level,p_above\n0.00,0.000000\n6.30,0.012345\n100.00,1.000000\n");
}

TEST(OcReport, WritesThePlansDrawnAsCsvWithEmptyFieldsForWhatIsNotKnown) {
  // The column r is d + 1, and upper_risk precedes lower_risk although the initialiser names the
  // lower first, hence 7,8. The first plan has no population and the second no risks, which leaves
  // their fields empty.
  EXPECT_EQ(
      FormatOcPlansCsv(
          {{.SampleSize = 19,
            .DecisionRule = 12,
            .Risks = TOcPlanRisks{.LowerText = "50", .UpperText = "80", .LowerRisk = 8, .UpperRisk = 7}},
           {.SampleSize = 30, .DecisionRule = 20, .PopulationSize = 1000}}),
      "n,d,r,population,upper_risk,lower_risk\n19,12,13,,7,8\n30,20,21,1000,,\n");
}

TEST(OcReport, StatesThePlanItsOrientationAndItsRisks) {
  const std::string table = FormatOcTable(
      {.SampleSize = 19,
       .DecisionRule = 5,
       .Risks = TOcPlanRisks{.LowerText = "30", .UpperText = "80", .LowerRisk = 53, .UpperRisk = 0}},
      {{3000, 526'138}});
  // The whole text is compared, column spacing included. The 53 % is the table's 0.526138 as a
  // whole percent.
  EXPECT_EQ(table,
            "Operating characteristic of the plan n = 19, d = 5 (decision rule r = 6)\n"
            "An area is classified above when more than 5 of the 19 sampled cases are positive.\n"
            "Population: infinite (binomial)\n"
            "Lower standard 30%: lower risk (classified above) 53%\n"
            "Upper standard 80%: upper risk (classified below) 0%\n"
            "\n"
            "   Level  P(above)\n"
            "  30.00%  0.526138\n");
}

}  // namespace
}  // namespace lqas

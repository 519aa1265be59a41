// SPDX-License-Identifier: MIT
#include "calc/binomial_risks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Pins the single-precision path from a standard to a printed risk: the standard becomes Q, the
// cumulative sum is taken at that Q, PlanRisks forms the two risks and RiskPercent rounds them.
// Exact float comparisons are deliberate, because a last-bit difference can change the whole
// percent.
TEST(QFromStandard, IsTheSingleNearestOneMinusTheFraction) {
  EXPECT_EQ(QFromStandard(0), 1.0f);
  EXPECT_EQ(QFromStandard(6.3f), 0.93699998f);
  EXPECT_EQ(QFromStandard(95), 0.05f);
  EXPECT_EQ(QFromStandard(99), 0.01f);
}

TEST(CumulativeBinomial, IsExactlyOneForEveryDWhenNoCaseIsPositive) {
  for (std::int32_t n : {10, 57, 99})
    for (std::int32_t d = 0; d <= n; ++d) EXPECT_EQ(CumulativeBinomial(n, d, 1.0f), 1.0f) << n << "," << d;
}

TEST(CumulativeBinomial, SumsToAboutOneOverAllTerms) {
  for (float standard : {1.0f, 30.0f, 50.0f, 99.0f})
    EXPECT_NEAR(CumulativeBinomial(99, 99, QFromStandard(standard)), 1.0f, 1e-5f) << standard;
}

// With plan 99/93 the single-precision sum lands exactly on 0.375, which makes it a true tie when
// rounded to a percent.
TEST(CumulativeBinomial, AccumulatesToExactlyThreeEighthsForPlan99_93AtStandard95) {
  EXPECT_EQ(CumulativeBinomial(99, 93, QFromStandard(95)), 0.375f);
}

// The lower risk is one minus the sum at the lower standard, the upper risk the sum itself at the
// upper. 62.5 and 37.5 are both ties and go to the even 62 and 38.
TEST(PlanRisks, LowerRiskIsExactlyFiveEighthsForPlan99_93AtStandard95) {
  const TPlanRisks risks = PlanRisks(99, 93, QFromStandard(95), QFromStandard(95));
  EXPECT_EQ(risks.LowerRisk, 0.625f);
  EXPECT_EQ(risks.UpperRisk, 0.375f);
  EXPECT_EQ(RiskPercent(risks.LowerRisk), 62);
  EXPECT_EQ(RiskPercent(risks.UpperRisk), 38);
}

// Holding Q in double, or computing exactly, gives 0.024999990 and 2 %.
TEST(PlanRisks, SinglePrecisionSumsGiveThreePercentForPlan27_4AtStandard6_3) {
  const TPlanRisks risks = PlanRisks(27, 4, QFromStandard(6.3f), QFromStandard(30));
  EXPECT_EQ(risks.LowerRisk, 0.025000036f);
  EXPECT_EQ(RiskPercent(risks.LowerRisk), 3);
}

// A standard of 0 gives Q = 1, where the sum is exactly 1, so the subtraction leaves no residue.
TEST(PlanRisks, LowerRiskIsZeroAtAStandardOfZero) {
  EXPECT_EQ(PlanRisks(40, 0, QFromStandard(0), QFromStandard(50)).LowerRisk, 0.0f);
}

struct PercentRow : test_support::TNamedRow {
  float risk;
  std::int64_t percent;
};

class RiskPercentRows : public testing::TestWithParam<PercentRow> {};

TEST_P(RiskPercentRows, RoundsToTheNearestWholePercent) {
  EXPECT_EQ(RiskPercent(GetParam().risk), GetParam().percent);
}

// 0.005f is stored slightly below 0.005, so it is no tie and rounds down to 0.
INSTANTIATE_TEST_SUITE_P(Cases, RiskPercentRows,
                         testing::Values(PercentRow{"half_below_even_goes_up", 0.375f, 38},
                                         PercentRow{"half_above_even_goes_down", 0.625f, 62},
                                         PercentRow{"zero", 0.0f, 0}, PercentRow{"one", 1.0f, 100},
                                         PercentRow{"just_below_a_half", 0.005f, 0},
                                         PercentRow{"just_above_two_and_a_half", 0.025000036f, 3},
                                         PercentRow{"rounds_up_above_a_half", 0.0951f, 10}),
                         test_support::RowName());

}  // namespace
}  // namespace lqas

namespace lqas {
namespace {

// RiskPercent takes a shortcut through double; around every half percent,
// where rounding decides, it must agree with rounding the Extended product.
TEST(RiskPercent, AgreesWithTheExtendedProductAroundEveryHalfPercent) {
  for (int k = 0; k <= 100; ++k) {
    float x = static_cast<float>((k + 0.5) / 100);
    // Steps back 64 floats from the half percent; the next loop then tests 128 neighbours, 64
    // below it, the nearest float itself and 63 above.
    for (int step = 0; step < 64; ++step) x = std::nextafter(x, 0.0f);
    for (int step = 0; step < 128; ++step, x = std::nextafter(x, 2.0f))
      ASSERT_EQ(RiskPercent(x), RoundToInt64(static_cast<Extended>(x) * 100)) << x;
  }
  // Zero and values far below the first half percent lie outside the walked ranges.
  for (float tiny : {0.0f, std::numeric_limits<float>::denorm_min(), 1e-30f}) EXPECT_EQ(RiskPercent(tiny), 0);
}

}  // namespace
}  // namespace lqas

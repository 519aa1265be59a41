// SPDX-License-Identifier: MIT
// Two-class curves under any design, each point rounded from the exact
// tail where the double is near a half millionth.

#include <gtest/gtest.h>

#include "calc/hypergeometric_risks.h"
#include "designs/design_curve.h"
#include "designs/lot_tails.h"

namespace lqas {
namespace {

// Checks the levels at which a curve is drawn and the points of one two-class curve. Levels are
// hundredths of a percent, so 10,000 is 100 %, and chances are millionths. For each point the test
// takes the exact upper tail of the same lot and rounds that, so a point rounded wrongly from a
// double would show.
TEST(CurveLevels, AreTheStepsFromZeroWithHundredPercentLast) {
  EXPECT_EQ(CurveLevels(2500), (std::vector<std::int32_t>{0, 2500, 5000, 7500, 10000}));
  // From 9000 the next step would be 12,000, so the last gap is just 1000.
  EXPECT_EQ(CurveLevels(3000), (std::vector<std::int32_t>{0, 3000, 6000, 9000, 10000}));
  EXPECT_EQ(CurveLevels(100).size(), 101u);
}

TEST(DesignCurve, IsTheExactUpperTailInMillionthsAtEveryLevel) {
  const TLotDesign lot = ClusterLot({.Clusters = 6,
                                     .PerCluster = 10,
                                     .Parameter = {.Kind = TClusterParameterKind::Icc, .Value = {.Digits = 1, .Places = 1}}});
  const std::vector<TOcPoint> curve = DesignCurve(lot, 50, 500);
  ASSERT_EQ(curve.size(), 21u);
  // With 60 people and a rule of 50, the chance of more is 0 where nobody is positive and 1 where
  // everybody is.
  EXPECT_EQ(curve.front(), (TOcPoint{0, 0}));
  EXPECT_EQ(curve.back(), (TOcPoint{10000, 1'000'000}));
  for (const TOcPoint& point : curve) {
    const TExactRational exact =
        LotTails(lot, {.Digits = point.LevelHundredths, .Places = 2}).ExactAbove(50);
    EXPECT_EQ(point.PAboveMillionths, ExactRounded(numerator(exact), denominator(exact), 1'000'000))
        << point.LevelHundredths;
  }
}

}  // namespace
}  // namespace lqas

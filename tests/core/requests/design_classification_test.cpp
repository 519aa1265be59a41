// SPDX-License-Identifier: MIT
// Surveyed areas sampled in clusters, classified from their design's
// exact tails.

#include <gtest/gtest.h>

#include <variant>

#include "calc/hypergeometric_risks.h"
#include "designs/lot_tails.h"
#include "requests/classification_calculation.h"

namespace lqas {
namespace {

// Sends small CSV tables of cluster-sampled areas through ClassifySurvey and checks each area's
// decision against risks worked out separately with LotTails. ClusterRequest and kSixByTen must
// describe the same design, ten per cluster at an intraclass correlation of 0.1, or the two sides
// would differ for no real reason. Percent brings an exact tail to the whole percent that a
// decision carries, so both are compared after the same rounding.
std::int64_t Percent(const TExactRational& risk) { return ExactPercent(numerator(risk), denominator(risk)); }

TClassificationRequest ClusterRequest(std::string_view table, std::int32_t classes) {
  return {.Standards = {.LowerStandard = "75",
                        .UpperStandard = "90",
                        .UpperErrorLevel = 10,
                        .LowerErrorLevel = 10},
          .Table = table,
          .Classes = classes,
          .Cluster = TClusterFields{.PerCluster = "10", .Icc = "0.1"}};
}

const TLotDesign kSixByTen = ClusterLot(
    {.Clusters = 6, .PerCluster = 10, .Parameter = {.Kind = TClusterParameterKind::Icc, .Value = {1, 1}}});

// The positives sit at the edges of the classes: 45 is still low because the low threshold is
// inclusive, and 55 is the first count above 54 and so high.
TEST(DesignClassification, ThreeClassesHaveTheThresholdsOfNAndTheLotsRisks) {
  const auto result = ClassifySurvey(ClusterRequest("area,n,positives\nA,60,45\nB,60,50\nC,60,55\n", 3));
  const auto& areas = std::get<TClassification>(result).Areas;
  ASSERT_EQ(areas.size(), 3U);
  // ⌊60 × 75 %⌋ = 45 and ⌊60 × 90 %⌋ = 54; P(low) at the upper standard and
  // P(high) at the lower under the beta-binomial lot.
  const TThreeClassDecision& decision = *areas[0].Decision.ThreeClass;
  EXPECT_EQ(decision.LowThreshold, 45);
  EXPECT_EQ(decision.HighThreshold, 54);
  EXPECT_EQ(decision.UpperRisk, Percent(LotTails(kSixByTen, {90, 0}).ExactAtMost(45)));
  EXPECT_EQ(decision.LowerRisk, Percent(LotTails(kSixByTen, {75, 0}).ExactAbove(54)));
  EXPECT_EQ(areas[0].Decision.Class, TAreaClass::Low);
  EXPECT_EQ(areas[1].Decision.Class, TAreaClass::Moderate);
  EXPECT_EQ(areas[2].Decision.Class, TAreaClass::High);
}

// 6 × 10 with d = 50 at 75/90 %: 14.0 % and 11.3 % under ρ = 0.1.
TEST(DesignClassification, TakesKFromTheClustersColumnOrFromN) {
  // Row B leaves its clusters cell empty, so its six clusters come from 60 / 10, and both rows
  // must end with the same rule.
  const auto result = ClassifySurvey(ClusterRequest("area,n,positives,clusters\nA,60,50,6\nB,60,50,\n", 2));
  const auto& areas = std::get<TClassification>(result).Areas;
  ASSERT_EQ(areas.size(), 2U);
  EXPECT_EQ(areas[0].Area.Clusters, 6);
  EXPECT_EQ(areas[1].Area.Clusters, 6);
  EXPECT_EQ(areas[0].Decision.Rule, areas[1].Decision.Rule);
  EXPECT_EQ(areas[0].Decision.Rule.DecisionRule, 50);
  EXPECT_EQ(areas[0].Decision.Rule.UpperRisk, 14);
  EXPECT_EQ(areas[0].Decision.Rule.LowerRisk, 11);
}

}  // namespace
}  // namespace lqas

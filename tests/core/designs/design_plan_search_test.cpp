// SPDX-License-Identifier: MIT
// The plan search under cluster designs: the published campaign design, and
// a lot size that has no plan between two that have, which is why the
// whole list is searched.

#include <gtest/gtest.h>

#include <algorithm>

#include "designs/design_plan_search.h"

namespace lqas {
namespace {

TExactDecimal Percent(std::int64_t whole) { return {.Digits = whole, .Places = 0}; }

TEST(DesignPlanSearch, CampaignDesignOfTenPerClusterWithSdTenFirstPassesAtEightClusters) {
  const TClusterDesign design{.PerCluster = 10,
                              .Model = TClusterModel::BinomialScaled,
                              .Parameter = {.Kind = TClusterParameterKind::ClusterSd, .Value = {.Digits = 10}}};
  const std::vector<TDesignPlan> plans = FindDesignPlans({.Lower = Percent(75),
                                                          .Upper = Percent(90),
                                                          .Lots = LotsByClusters(design, kDefaultMaxClusters),
                                                          .FirstOnly = true});
  ASSERT_EQ(plans.size(), 1u);
  EXPECT_EQ(plans[0].Lot.Cluster->Clusters, 8);
  EXPECT_EQ(plans[0].Lot.SampleSize, 80);
  EXPECT_EQ(plans[0].DecisionRule, 66);
  EXPECT_EQ(plans[0].UpperRisk.WholePercent, 8);
  EXPECT_EQ(plans[0].LowerRisk.WholePercent, 8);
}

// Read by whole percents, 34 to 36 clusters pass with risks of 10 % after
// rounding (k = 34, d = 315: 9.52 and 10.07 %); by the exact rule they do not.
TEST(DesignPlanSearch, BetaBinomialIccTenthAt90And95HasNoExactPlanAt34To36ClustersButHasAt37) {
  const TClusterDesign design{.PerCluster = 10,
                              .Model = TClusterModel::BetaBinomial,
                              .Parameter = {.Kind = TClusterParameterKind::Icc, .Value = {.Digits = 1, .Places = 1}}};
  const std::vector<TDesignPlan> plans = FindDesignPlans(
      {.Lower = Percent(90), .Upper = Percent(95), .Rule = TRiskRule::Exact, .Lots = LotsByClusters(design, 40)});
  const auto hasPlan = [&](std::int32_t k) {
    return std::any_of(plans.begin(), plans.end(), [&](const TDesignPlan& plan) { return plan.Lot.Cluster->Clusters == k; });
  };
  EXPECT_FALSE(hasPlan(34));
  EXPECT_FALSE(hasPlan(35));
  EXPECT_FALSE(hasPlan(36));
  EXPECT_TRUE(hasPlan(37));
}

}  // namespace
}  // namespace lqas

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

// With ρ = 0.1 deff = 1.9 at both standards: each effective rule d_eff of
// n_eff = round(n / 1.9) is listed once, as round(d_eff × 1.9).
TEST(DesignPlanSearch, EffectiveModelListsEachEffectiveRuleOnceAsItsReportedRule) {
  const TClusterDesign design{.Clusters = 20,
                              .PerCluster = 10,
                              .Model = TClusterModel::Effective,
                              .Parameter = {.Kind = TClusterParameterKind::Icc, .Value = {.Digits = 1, .Places = 1}}};
  const std::vector<TDesignPlan> plans = FindDesignPlans(
      {.Lower = Percent(50), .Upper = Percent(80), .Lots = {ClusterLot(design)}});
  ASSERT_FALSE(plans.empty());
  const LotTails upper({.SampleSize = 105}, Percent(80)), lower({.SampleSize = 105}, Percent(50));
  std::vector<std::int32_t> expected;
  for (std::int32_t dEff = 0; dEff < 105; ++dEff)
    if (UpperRiskWithin(upper, dEff, 10, TRiskRule::WholePercent) &&
        LowerRiskWithin(lower, dEff, 10, TRiskRule::WholePercent))
      expected.push_back(static_cast<std::int32_t>(dEff * 19 / 10 + (dEff * 19 % 10 >= 5 ? 1 : 0)));
  std::vector<std::int32_t> reported;
  for (const TDesignPlan& plan : plans) reported.push_back(plan.DecisionRule);
  EXPECT_EQ(reported, expected);
}

TEST(DesignPlanSearch, LotsStopWhereTheLotWouldPassAThousandPeople) {
  const TClusterDesign design{.Clusters = 30, .PerCluster = 7};
  EXPECT_EQ(LotsByClusters(design, 200).size(), 142u);
  EXPECT_EQ(LotsByPerCluster(design, 100).size(), 33u);
  EXPECT_EQ(LotsByPerCluster(design, 100).back().SampleSize, 990);
}

}  // namespace
}  // namespace lqas

// SPDX-License-Identifier: MIT
// The rule a convention chooses under any design, against a literal walk
// over every d in exact rationals.

#include "designs/design_rules.h"

#include <gtest/gtest.h>

#include <optional>

#include "calc/hypergeometric_risks.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

using test_support::RowName;
using test_support::TNamedRow;

TExactDecimal Percent(std::int64_t whole) { return {.Digits = whole, .Places = 0}; }

// The value is digits / 10^places, so Icc(5, 2) is 0.05 and Icc(1, 1) is 0.1.
TClusterParameter Icc(std::int64_t digits, std::int32_t places) {
  return {.Kind = TClusterParameterKind::Icc, .Value = {.Digits = digits, .Places = places}};
}

// The standard deviation between clusters is in percentage points, the same unit as the levels, so
// 10 means 0.10 as a proportion.
TClusterParameter ClusterSd(std::int64_t points) {
  return {.Kind = TClusterParameterKind::ClusterSd, .Value = Percent(points)};
}

// A risk equal to its level is within under both rules. They part between the level and the next
// rounding edge: 10.28 % against 10 fails the exact rule, as 10.28 > 10, yet passes as a whole
// percent, since it rounds to 10.
bool WithinExactly(const TExactRational& risk, std::int32_t level, TRiskRule rule) {
  if (rule == TRiskRule::Exact) return risk * 100 <= level;
  return ExactPercent(numerator(risk), denominator(risk)) <= level;
}

// The choice as the conventions define it, every risk and sum exact.
TDesignRuleChoice LiteralChoice(const LotTails& lower, const LotTails& upper,
                                const TDesignRuleLevels& levels) {
  // Both tails must come from the same lot, as the walk takes its last d from the upper one alone.
  const std::int32_t n = upper.SampleSize();
  // This stays empty if the table convention finds no d whose upper risk is within its level. The
  // balanced convention takes d = 0 as its first candidate, so it ends with a rule in any case.
  std::optional<std::int32_t> best;
  bool bestWithin = false;
  TExactRational bestSum;
  for (std::int32_t d = 0; d <= n; ++d) {
    const TExactRational upperRisk = upper.ExactAtMost(d), lowerRisk = lower.ExactAbove(d);
    const bool upperWithin = WithinExactly(upperRisk, levels.UpperErrorLevel, levels.Rule);
    const bool within = upperWithin && WithinExactly(lowerRisk, levels.LowerErrorLevel, levels.Rule);
    // P(X ≤ d) cannot fall as d grows, so overwriting on each success leaves the largest d that
    // keeps the upper risk within its level. The lower risk has no say in that choice and is only
    // recorded in bestWithin.
    if (levels.Convention == TRuleConvention::Table) {
      if (upperWithin) {
        best = d;
        bestWithin = within;
      }
      continue;
    }
    // The balanced convention ranks first by whether both risks are within, then by their sum. A
    // rule within both levels therefore beats one with a smaller sum that is not.
    const TExactRational sum = upperRisk + lowerRisk;
    // The comparison of sums is strict and d rises, so of two equal sums the smaller d stays. With
    // <= the larger would win.
    if (!best || (within && !bestWithin) || (within == bestWithin && sum < bestSum)) {
      best = d;
      bestWithin = within;
      bestSum = sum;
    }
  }
  // The two risks are left at their defaults, so a comparison with the chosen rule may use
  // DecisionRule and Within but not the whole struct.
  return {.DecisionRule = best, .UpperRisk = {}, .LowerRisk = {}, .Within = bestWithin};
}

struct TLotRow : TNamedRow {
  TLotDesign Lot;
};

class RuleChoice : public testing::TestWithParam<TLotRow> {};

// Five pairs of standards, two conventions and two risk rules make 20 choices for each lot. The
// pair 0/15 covers a lower standard at which nobody is positive, so the lower risk is 0 at every d
// and the upper risk decides alone.
TEST_P(RuleChoice, IsTheLiteralChoiceAtEveryStandardConventionAndRiskRule) {
  const TLotDesign& lot = GetParam().Lot;
  // 30 and 70 add up to 100: d and n − 1 − d tie exactly under a binomial.
  for (const auto& [lowerPercent, upperPercent] :
       {std::pair{30, 70}, std::pair{50, 80}, std::pair{0, 15}, std::pair{75, 90}, std::pair{60, 95}}) {
    // The tails depend on the lot and the level only, so one pair serves all four combinations of
    // convention and risk rule.
    const LotTails lower(lot, Percent(lowerPercent)), upper(lot, Percent(upperPercent));
    for (const TRuleConvention convention : {TRuleConvention::Balanced, TRuleConvention::Table})
      for (const TRiskRule rule : {TRiskRule::WholePercent, TRiskRule::Exact}) {
        const TDesignRuleLevels levels{
            .UpperErrorLevel = 10, .LowerErrorLevel = 10, .Convention = convention, .Rule = rule};
        const TDesignRuleChoice chosen = ChooseDesignRule(lower, upper, levels);
        const TDesignRuleChoice literal = LiteralChoice(lower, upper, levels);
        // The trace names the combination in a failure message, which would otherwise show just
        // the lot's name.
        SCOPED_TRACE(testing::Message()
                     << lowerPercent << "/" << upperPercent << " convention " << static_cast<int>(convention)
                     << " rule " << static_cast<int>(rule));
        EXPECT_EQ(chosen.DecisionRule, literal.DecisionRule);
        EXPECT_EQ(chosen.Within, literal.Within);
      }
  }
}

// The lots span a plain binomial, a finite population and three cluster models, because the choice
// has to hold whatever distribution lies behind the tails.
INSTANTIATE_TEST_SUITE_P(
    Lots, RuleChoice,
    testing::Values(TLotRow{{"binomial_19"}, {.SampleSize = 19}},
                    TLotRow{{"hypergeometric_20_of_60"}, {.SampleSize = 20, .Population = 60}},
                    TLotRow{{"beta_binomial_6_by_10"},
                            ClusterLot({.Clusters = 6, .PerCluster = 10, .Parameter = Icc(1, 1)})},
                    TLotRow{{"binomial_scaled_8_by_10"},
                            ClusterLot({.Clusters = 8,
                                        .PerCluster = 10,
                                        .Model = TClusterModel::BinomialScaled,
                                        .Parameter = ClusterSd(10)})},
                    TLotRow{{"effective_5_by_6"},
                            ClusterLot({.Clusters = 5,
                                        .PerCluster = 6,
                                        .Model = TClusterModel::Effective,
                                        .Parameter = Icc(5, 2)})}),
    RowName());

TEST(RuleChoice, TiesExactlyToTheSmallerRule) {
  // At 30/70 % the sums of d and 19 − d are one rational in n = 20: the
  // best two, 9 and 10, tie, and only the smaller may be chosen.
  const TLotDesign lot{.SampleSize = 20};
  const LotTails lower(lot, Percent(30)), upper(lot, Percent(70));
  // The tie is first proved in rationals, so the next expectation really tests the tie-break. It
  // holds by symmetry: P(X ≤ 9) at 70 % equals P(X > 10) at 30 %, and P(X > 9) at 30 % equals P(X
  // ≤ 10) at 70 %.
  EXPECT_EQ(upper.ExactAtMost(9) + lower.ExactAbove(9), upper.ExactAtMost(10) + lower.ExactAbove(10));
  // In doubles the two sums could differ in their last digits and let 10 win; the answer has to be
  // 9 regardless.
  EXPECT_EQ(ChooseDesignRule(lower, upper, {}).DecisionRule, 9);
}

TEST(RuleGrid, TheExactRuleRefusesARiskThatRoundsToItsLevel) {
  // n = 14 at 15 %: P(X = 0) = 0.85^14 = 10.28 %, within 10 % as a whole
  // percent, above it exactly.
  TDesignRuleTableRequest request{
      .Grid = {.FirstSampleSize = 14, .LastSampleSize = 14, .FirstTarget = 1500, .LastTarget = 1500}};
  // The two calls differ in Rule alone, so a difference between the cells comes from the risk
  // rule. Targets are hundredths of a percent, hence 1500 for 15 %.
  const std::vector<TDesignRuleCell> wholePercent = DesignRuleTable(request);
  request.Rule = TRiskRule::Exact;
  const std::vector<TDesignRuleCell> exact = DesignRuleTable(request);
  // The sizes are asserted because a missing cell would make the indexing below undefined.
  ASSERT_EQ(wholePercent.size(), 1U);
  ASSERT_EQ(exact.size(), 1U);
  EXPECT_EQ(wholePercent[0].Choice.DecisionRule, 0);
  EXPECT_TRUE(wholePercent[0].Choice.Within);
  EXPECT_EQ(wholePercent[0].Choice.UpperRisk.WholePercent, 10);
  // The cell still names a rule when no d is within both levels; Within is what tells the caller
  // that it falls short.
  EXPECT_EQ(exact[0].Choice.DecisionRule, 0);
  EXPECT_FALSE(exact[0].Choice.Within);
  // 10.28 % is 102.8 tenths and goes up to 103, so the displayed figure lies above 10.0 just as
  // the exact comparison does.
  EXPECT_EQ(exact[0].Choice.UpperRisk.TenthsUp, 103);
}

// Here the sample sizes come from the cluster range, 7 × 10 and 8 × 10, in place of a first and
// last sample size. With one target that makes two cells, the smaller lot first. The gap of 1500
// puts the lower standard 15 points under 90 %, at 75 %.
TEST(RuleGrid, RowsAreKClustersOfM) {
  const TDesignRuleTableRequest request{.Grid = {.FirstTarget = 9000, .LastTarget = 9000, .Gap = 1500},
                                        .Cluster = TClusterDesign{.PerCluster = 10,
                                                                  .Model = TClusterModel::BinomialScaled,
                                                                  .Parameter = ClusterSd(10)},
                                        .FirstClusters = 7,
                                        .LastClusters = 8};
  const std::vector<TDesignRuleCell> cells = DesignRuleTable(request);
  ASSERT_EQ(cells.size(), 2U);
  EXPECT_EQ(cells[0].Lot.SampleSize, 70);
  EXPECT_EQ(cells[0].Lot.Cluster->Clusters, 7);
  // Seven clusters are not enough, which is what makes the eight below the smallest lot that is
  // within.
  EXPECT_FALSE(cells[0].Choice.Within);
  // The smallest lot of the published search: 8 × 10, d = 66, 8 % and 8 %.
  EXPECT_EQ(cells[1].Lot.SampleSize, 80);
  EXPECT_EQ(cells[1].Choice.DecisionRule, 66);
  EXPECT_EQ(cells[1].Choice.UpperRisk.WholePercent, 8);
  EXPECT_EQ(cells[1].Choice.LowerRisk.WholePercent, 8);
  EXPECT_TRUE(cells[1].Choice.Within);
}

}  // namespace
}  // namespace lqas

// SPDX-License-Identifier: MIT
// The published reference risks of cluster designs, each figure decided
// in exact rationals.

#include <gtest/gtest.h>

#include "calc/hypergeometric_risks.h"
#include "designs/design_risk.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

using test_support::RowName;
using test_support::TNamedRow;

// Levels are decimals in percent, Digits / 10^Places, so Percent(90) is 90 % and not a proportion
// of 0.9.
TExactDecimal Percent(std::int64_t whole) { return {.Digits = whole, .Places = 0}; }

// Six clusters of ten are 60 people, the size of the simple random row, so the rows of
// ReferenceRisks differ in their model alone and one decision rule of 50 fits them all.
TLotDesign SixClustersOfTen(TClusterModel model, TClusterParameter parameter) {
  return ClusterLot({.Clusters = 6, .PerCluster = 10, .Model = model, .Parameter = parameter});
}

// The expected risks are tenths of a percent: 73 stands for 7.3 %. UpperTenths is P(X ≤ 50) at 90
// %, LowerTenths is P(X > 50) at 75 %; swapping the two in a row would still compile, since both
// are plain integers.
struct TReferenceRow : TNamedRow {
  TLotDesign Lot;
  std::int64_t UpperTenths, LowerTenths;
};

class ReferenceRisks : public testing::TestWithParam<TReferenceRow> {};

// A LotTails is bound to one level when it is built, so each row needs two of them. The same
// figures are then reached by two routes, through the design risks and through the exact tails.
TEST_P(ReferenceRisks, SixClustersOfTenWithRuleFiftyHaveThePublishedRisksAt75And90) {
  const TReferenceRow& row = GetParam();
  const LotTails upper(row.Lot, Percent(90)), lower(row.Lot, Percent(75));
  // Only Tenths is compared here. Whether a risk is within its error level is left to the
  // EdgeRisks rows.
  EXPECT_EQ(UpperDesignRisk(upper, 50, 10, TRiskRule::Exact).Tenths, row.UpperTenths);
  EXPECT_EQ(LowerDesignRisk(lower, 50, 10, TRiskRule::Exact).Tenths, row.LowerTenths);
  // The exact tails round the same.
  EXPECT_EQ(ExactRounded(numerator(upper.ExactAtMost(50)), denominator(upper.ExactAtMost(50)), 1000), row.UpperTenths);
  // A scale of 1000 turns a probability into tenths of a percent, the unit of the row: 0.045
  // becomes 45.
  EXPECT_EQ(ExactRounded(numerator(lower.ExactAbove(50)), denominator(lower.ExactAbove(50)), 1000), row.LowerTenths);
}

// With a correlation of 0 the beta-binomial is the plain binomial, so its row has to repeat the 73
// and 45 of the simple random sample of 60.
const TClusterParameter kNoMixing{.Kind = TClusterParameterKind::Icc, .Value = {.Digits = 0, .Places = 0}};
const TClusterParameter kSdTen{.Kind = TClusterParameterKind::ClusterSd, .Value = {.Digits = 10, .Places = 0}};
// One digit with one place is 0.1. This correlation lifts the upper risk from 7.3 % to 14.0 % and
// the lower from 4.5 % to 11.3 % for the same 60 people.
const TClusterParameter kIccTenth{.Kind = TClusterParameterKind::Icc, .Value = {.Digits = 1, .Places = 1}};

INSTANTIATE_TEST_SUITE_P(
    Designs, ReferenceRisks,
    testing::Values(TReferenceRow{{"simple_random_sixty"}, TLotDesign{.SampleSize = 60}, 73, 45},
                    TReferenceRow{{"beta_binomial_without_correlation"},
                                  SixClustersOfTen(TClusterModel::BetaBinomial, kNoMixing), 73, 45},
                    TReferenceRow{{"binomial_scaled_sd_ten"}, SixClustersOfTen(TClusterModel::BinomialScaled, kSdTen),
                                  146, 83},
                    TReferenceRow{{"beta_binomial_icc_tenth"}, SixClustersOfTen(TClusterModel::BetaBinomial, kIccTenth),
                                  140, 113}),
    RowName{});

// Risks that sit exactly on an edge, where only the exact tail can say
// which way they round and whether they are within.
struct TEdgeRow : TNamedRow {
  // The decision rule is fixed at 0 in these rows, so P(X ≤ 0) is simply (1 − p)^n and the edge
  // can be worked out by hand.
  std::int32_t SampleSize;
  TExactDecimal Level;
  bool Upper;  // P(X ≤ 0) at the upper standard, else P(X > 0) at the lower
  std::int32_t ErrorLevel;
  // The rule picks what is held against ErrorLevel, the risk rounded to a whole percent or the
  // exact risk. At 6.25 % and a level of 6 the first is within and the second is not.
  TRiskRule Rule;
  TDesignRisk Expected;
};

class EdgeRisks : public testing::TestWithParam<TEdgeRow> {};

// The risk is asked for twice, as a full TDesignRisk and as the bare yes or no of the RiskWithin
// functions. Both must give the row's Within, so a change to one comparison has to be made in the
// other too.
TEST_P(EdgeRisks, AreRoundedAndHeldAgainstTheLevelExactly) {
  const TEdgeRow& row = GetParam();
  const LotTails tails({.SampleSize = row.SampleSize}, row.Level);
  const TDesignRisk risk = row.Upper ? UpperDesignRisk(tails, 0, row.ErrorLevel, row.Rule)
                                     : LowerDesignRisk(tails, 0, row.ErrorLevel, row.Rule);
  EXPECT_EQ(risk.WholePercent, row.Expected.WholePercent);
  EXPECT_EQ(risk.Tenths, row.Expected.Tenths);
  // TenthsUp is rounded upwards while Tenths goes to the nearest, halves to even: 62.5 tenths give
  // 63 and 62. They agree when the risk is a whole number of tenths, such as 12.5 %.
  EXPECT_EQ(risk.TenthsUp, row.Expected.TenthsUp);
  EXPECT_EQ(risk.Within, row.Expected.Within);
  EXPECT_EQ(row.Upper ? UpperRiskWithin(tails, 0, row.ErrorLevel, row.Rule)
                      : LowerRiskWithin(tails, 0, row.ErrorLevel, row.Rule),
            row.Expected.Within);
}

constexpr TRiskRule kExact = TRiskRule::Exact, kWhole = TRiskRule::WholePercent;

// Each expected risk lists WholePercent, Tenths, TenthsUp and Within. For three people at 50 % the
// risk is 0.5³ = 12.5 %, hence 12, 125 and 125, and within 12 because the rounded 12 is what is
// compared. The level {865, 1} is 86.5 %, which leaves 13.5 % for the single person to be
// negative.
INSTANTIATE_TEST_SUITE_P(
    Designs, EdgeRisks,
    testing::Values(
        // P(X ≤ 0) = 1/10 for one person at 90 %.
        TEdgeRow{{"exactly_the_level_is_within"}, 1, {90, 0}, true, 10, kExact, {10, 100, 100, true}},
        TEdgeRow{{"exactly_the_level_is_above_a_lower_one"}, 1, {90, 0}, true, 9, kExact, {10, 100, 100, false}},
        TEdgeRow{{"lower_risk_exactly_the_level"}, 1, {10, 0}, false, 10, kExact, {10, 100, 100, true}},
        // 1/8 = 12.5 %, 1/16 = 6.25 %: halves to even, tenths up.
        TEdgeRow{{"half_percent_to_even_down"}, 3, {50, 0}, true, 12, kWhole, {12, 125, 125, true}},
        TEdgeRow{{"half_tenth_to_even_down"}, 4, {50, 0}, true, 6, kWhole, {6, 62, 63, true}},
        TEdgeRow{{"half_tenth_by_the_exact_rule"}, 4, {50, 0}, true, 6, kExact, {6, 62, 63, false}},
        // 0.135^1 = 13.5 %: the half percent rounds to 14, above a level of 13.
        TEdgeRow{{"half_percent_to_even_up"}, 1, {865, 1}, true, 13, kWhole, {14, 135, 135, false}}),
    RowName{});

TEST(RoundedProbability, AsksTheExactValueOnlyNearAHalf) {
  // Being called at all is the failure. ADD_FAILURE does not leave the function, so a value still
  // has to be returned.
  const auto unused = []() -> TExactRational {
    ADD_FAILURE() << "exact value asked far from a half";
    return 0;
  };
  // 0.0726 × 1000 = 72.6 is a tenth away from the half at 72.5, so the double alone decides.
  EXPECT_EQ(RoundedProbability(0.0726, 1000, unused), 73);
  // What counts is the distance from a half after scaling: 0.5 × 1,000,000 is a whole number, as
  // far from a rounding edge as it can be.
  EXPECT_EQ(RoundedProbability(0.5, 1'000'000, unused), 500'000);
  // A double a hair above the half, whose exact value is the half itself.
  EXPECT_EQ(RoundedProbability(0.0725000000001, 1000, [] { return TExactRational(29, 400); }), 72);
  // The mirror case: the double lies just under 73.5 and would round to 73, but 147/2000 is 73.5
  // thousandths exactly and goes to the even 74.
  EXPECT_EQ(RoundedProbability(0.0734999999999, 1000, [] { return TExactRational(147, 2000); }), 74);
}

}  // namespace
}  // namespace lqas

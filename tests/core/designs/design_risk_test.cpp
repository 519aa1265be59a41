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

TExactDecimal Percent(std::int64_t whole) { return {.Digits = whole, .Places = 0}; }

TLotDesign SixClustersOfTen(TClusterModel model, TClusterParameter parameter) {
  return ClusterLot({.Clusters = 6, .PerCluster = 10, .Model = model, .Parameter = parameter});
}

struct TReferenceRow : TNamedRow {
  TLotDesign Lot;
  std::int64_t UpperTenths, LowerTenths;
};

class ReferenceRisks : public testing::TestWithParam<TReferenceRow> {};

TEST_P(ReferenceRisks, SixClustersOfTenWithRuleFiftyHaveThePublishedRisksAt75And90) {
  const TReferenceRow& row = GetParam();
  const LotTails upper(row.Lot, Percent(90)), lower(row.Lot, Percent(75));
  EXPECT_EQ(UpperDesignRisk(upper, 50, 10, TRiskRule::Exact).Tenths, row.UpperTenths);
  EXPECT_EQ(LowerDesignRisk(lower, 50, 10, TRiskRule::Exact).Tenths, row.LowerTenths);
  // The exact tails round the same.
  EXPECT_EQ(ExactRounded(numerator(upper.ExactAtMost(50)), denominator(upper.ExactAtMost(50)), 1000), row.UpperTenths);
  EXPECT_EQ(ExactRounded(numerator(lower.ExactAbove(50)), denominator(lower.ExactAbove(50)), 1000), row.LowerTenths);
}

const TClusterParameter kNoMixing{.Kind = TClusterParameterKind::Icc, .Value = {.Digits = 0, .Places = 0}};
const TClusterParameter kSdTen{.Kind = TClusterParameterKind::ClusterSd, .Value = {.Digits = 10, .Places = 0}};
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

}  // namespace
}  // namespace lqas

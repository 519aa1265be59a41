// SPDX-License-Identifier: MIT
// A cluster parameter read at one level: ρ, η and deff, exact.

#include <gtest/gtest.h>

#include <optional>

#include "designs/cluster_mixing.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

using test_support::RowName;
using test_support::TNamedRow;

// Checks the conversion of a cluster parameter, given as a standard deviation, an intraclass
// correlation or a design effect, into ρ, η and the design effect at one level. Each row builds a
// design of fixed size, and the test converts it once and compares the three values. ρ and the
// design effect are exact rationals, so a value such as 4/75 must match without tolerance.
struct TMixingRow : TNamedRow {
  TClusterDesign Design;
  TExactDecimal Level;
  TExactRational Rho;
  // Above 0 just in the rows of the scaled binomial model with ρ above 0, where it is 1/ρ rounded:
  // ρ = 2/5 gives 2.5 and then 3.
  std::int64_t Eta;
  TExactRational DesignEffect;
};

class Mixing : public testing::TestWithParam<TMixingRow> {};

TEST_P(Mixing, IsTheParameterConvertedAtTheLevel) {
  const TMixingRow& row = GetParam();
  const TClusterMixing mixing = ClusterMixingAt(row.Design, row.Level);
  EXPECT_EQ(mixing.Rho, row.Rho);
  EXPECT_EQ(mixing.Eta, row.Eta);
  EXPECT_EQ(mixing.DesignEffect, row.DesignEffect);
}

// m is 10 throughout, so deff = 1 + 9ρ where the lot's clusters are not given. Read backwards, a
// deff of 2.8 gives ρ = 1.8 / 9 = 1/5, while 12 is above the largest possible 10, so ρ stops at 1.
TClusterDesign Design(TClusterModel model, TClusterParameterKind kind, TExactDecimal value,
                      std::optional<std::int64_t> lotClusters = std::nullopt) {
  // With 6 of 30 clusters drawn, the expected deff is 0.9 + 0.1 × 10 × (1 − 6/30) = 1.7; with 6 of
  // 6 that sum is 0.9 and the row expects 1.
  return {.Clusters = 6,
          .PerCluster = 10,
          .Model = model,
          .Parameter = {.Kind = kind, .Value = value},
          .LotClusters = lotClusters};
}

constexpr auto kScaled = TClusterModel::BinomialScaled, kBeta = TClusterModel::BetaBinomial,
               kEffective = TClusterModel::Effective;
constexpr auto kSd = TClusterParameterKind::ClusterSd, kIcc = TClusterParameterKind::Icc,
               kDeff = TClusterParameterKind::DesignEffect;
using R = TExactRational;

// σ = 10 points: ρ = 0.01 / 0.1875 = 0.053 at 75 %, 0.01 / 0.09 = 0.111 at
// 90 %; η = round(18.75) = 19 and 9.
INSTANTIATE_TEST_SUITE_P(
    Designs, Mixing,
    testing::Values(TMixingRow{{"sd_ten_at_75"}, Design(kScaled, kSd, {10, 0}), {75, 0}, R(4, 75), 19, R(1) + R(9 * 4, 75)},
                    TMixingRow{{"sd_ten_at_90"}, Design(kScaled, kSd, {10, 0}), {90, 0}, R(1, 9), 9, R(2)},
                    TMixingRow{{"sd_above_the_binomial_spread"}, Design(kBeta, kSd, {30, 0}), {90, 0}, R(1), 0, R(10)},
                    TMixingRow{{"sd_at_zero_level"}, Design(kScaled, kSd, {5, 0}), {0, 0}, R(1), 1, R(10)},
                    TMixingRow{{"sd_zero"}, Design(kScaled, kSd, {0, 0}), {40, 0}, R(0), 0, R(1)},
                    TMixingRow{{"icc_eta_half_rounds_up"}, Design(kScaled, kIcc, {4, 1}), {30, 0}, R(2, 5), 3, R(23, 5)},
                    TMixingRow{{"icc_at_any_level"}, Design(kBeta, kIcc, {1, 1}), {655, 1}, R(1, 10), 0, R(19, 10)},
                    TMixingRow{{"design_effect"}, Design(kBeta, kDeff, {28, 1}), {50, 0}, R(1, 5), 0, R(14, 5)},
                    TMixingRow{{"design_effect_above_m"}, Design(kBeta, kDeff, {12, 0}), {50, 0}, R(1), 0, R(10)},
                    TMixingRow{{"effective_with_lot_clusters"}, Design(kEffective, kIcc, {1, 1}, 30), {50, 0}, R(1, 10), 0, R(17, 10)},
                    TMixingRow{{"nearly_every_cluster_of_the_lot"}, Design(kEffective, kIcc, {1, 1}, 6), {50, 0}, R(1, 10), 0, R(1)}),
    RowName{});

}  // namespace
}  // namespace lqas

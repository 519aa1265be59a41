// SPDX-License-Identifier: MIT
// The lot's tails against the models' definitions, written out literally
// in rationals: every outcome of every cluster enumerated, each cluster's
// probability from its mixture over coverage.

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <functional>
#include <vector>

#include "calc/hypergeometric_risks.h"
#include "designs/cluster_mixing.h"
#include "designs/lot_tails.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

using boost::multiprecision::cpp_int;
using test_support::RowName;
using test_support::TNamedRow;

// An exponent of 0 gives 1 even for a base of 0. BinomialTerm relies on this at p = 0 and p = 1,
// where 0^0 has to count as 1.
TExactRational Power(const TExactRational& base, std::int64_t exponent) {
  TExactRational power = 1;
  for (std::int64_t i = 0; i < exponent; ++i) power *= base;
  return power;
}

// Multiplying before dividing keeps the integer division exact, because after step i the value is
// the binomial coefficient of n − k + i over i. For 5 over 2 it runs 1, 4, then 4 × 5 / 2 = 10.
cpp_int Choose(std::int64_t n, std::int64_t k) {
  cpp_int c = 1;
  for (std::int64_t i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// It holds for 0 ≤ x ≤ n only; a negative exponent would skip the loop in Power and count as 1.
TExactRational BinomialTerm(std::int64_t n, std::int64_t x, const TExactRational& p) {
  return TExactRational(Choose(n, x)) * Power(p, x) * Power(1 - p, n - x);
}

// One cluster's P(x) straight from each model's definition.
TExactRational ClusterTerm(const TClusterDesign& design, const TClusterMixing& mixing, const TExactRational& p,
                           std::int32_t x) {
  const std::int32_t m = design.PerCluster;
  // In this model a cluster's coverage is itself drawn, as i / η with i binomial of η and p, and
  // the m people are then binomial at that coverage. With η = 0 there is nothing to draw, and the
  // cluster falls through to the plain binomial.
  if (design.Model == TClusterModel::BinomialScaled && mixing.Eta > 0) {
    TExactRational sum = 0;  // over the coverages i / η
    for (std::int64_t i = 0; i <= mixing.Eta; ++i)
      sum += BinomialTerm(mixing.Eta, i, p) * BinomialTerm(m, x, TExactRational(i, mixing.Eta));
    return sum;
  }
  const TExactRational& rho = mixing.Rho;
  // These cases leave before the shape parameters are formed: ρ = 0 would divide by zero, and at p
  // = 0 or 1 the outcome is certain whatever the correlation.
  if (design.Model == TClusterModel::BinomialScaled || rho == 0 || p == 0 || p == 1) return BinomialTerm(m, x, p);
  // At ρ = 1 both a and b are 0 and the first divisor below would be 0. The limit is written out
  // instead: a cluster is wholly positive with probability p, wholly negative with 1 − p, and
  // nothing between.
  if (rho == 1) return x == 0 ? 1 - p : x == m ? p : TExactRational(0);
  // The sum a + b is (1 − ρ)/ρ whatever p is. For ρ = 0.1 and p = 0.75, a = 6.75, b = 2.25 and the
  // sum is 9.
  const TExactRational a = p * (1 - rho) / rho, b = (1 - p) * (1 - rho) / rho;
  // The beta functions of the textbook formula reduce to products of m factors above and m below,
  // which keeps the term rational. With m = 1 and x = 1 it is a / (a + b) = p, as it must be.
  TExactRational term = TExactRational(Choose(m, x));
  for (std::int32_t i = 0; i < x; ++i) term *= a + i;
  for (std::int32_t j = 0; j < m - x; ++j) term *= b + j;
  for (std::int32_t t = 0; t < m; ++t) term /= a + b + t;
  return term;
}

// P(X ≤ d), every cluster's outcome enumerated.
TExactRational LiteralAtMost(const TClusterDesign& design, const TExactDecimal& level, std::int32_t d) {
  // The level is in percent with its own decimal places: {635, 1} becomes 635 / 100 / 10 = 0.635.
  const TExactRational p = TExactRational(level.Digits, 100) / boost::multiprecision::pow(cpp_int(10), level.Places);
  // The mixing is taken at this level because a standard deviation stands for a different
  // correlation at each coverage, sd² / (p(1 − p)).
  const TClusterMixing mixing = ClusterMixingAt(design, level);
  // The clusters are alike and independent, so one table of P(x) serves them all.
  std::vector<TExactRational> one;
  for (std::int32_t x = 0; x <= design.PerCluster; ++x) one.push_back(ClusterTerm(design, mixing, p, x));
  TExactRational total = 0;
  // A std::function, as the lambda has to call itself by name. It visits (m + 1)^k outcomes, 5³ =
  // 125 for three clusters of four, which is why the lots compared this way are kept tiny.
  const std::function<void(std::int32_t, std::int32_t, TExactRational)> visit = [&](std::int32_t cluster,
                                                                                    std::int32_t positives,
                                                                                    TExactRational probability) {
    // A complete outcome has been reached; its probability is the product over the clusters and
    // counts only if the positives stay at or below d.
    if (cluster == design.Clusters) {
      if (positives <= d) total += probability;
      return;
    }
    for (std::int32_t x = 0; x <= design.PerCluster; ++x) visit(cluster + 1, positives + x, probability * one[x]);
  };
  visit(0, 0, 1);
  return total;
}

TClusterParameter Icc(std::int64_t digits, std::int32_t places) {
  return {.Kind = TClusterParameterKind::Icc, .Value = {.Digits = digits, .Places = places}};
}
TClusterParameter Sd(std::int64_t digits, std::int32_t places) {
  return {.Kind = TClusterParameterKind::ClusterSd, .Value = {.Digits = digits, .Places = places}};
}
// Deff(25, 1) is a design effect of 2.5. In clusters of four that is a correlation of 1.5 / 3 =
// 0.5, from deff = 1 + (m − 1)ρ.
TClusterParameter Deff(std::int64_t digits, std::int32_t places) {
  return {.Kind = TClusterParameterKind::DesignEffect, .Value = {.Digits = digits, .Places = places}};
}

// The row keeps the cluster design and not the finished lot, since the enumeration needs the
// number and size of the clusters as well as the model.
struct TSmallLotRow : TNamedRow {
  TClusterDesign Design;
  TExactDecimal Level;
};

class SmallLots : public testing::TestWithParam<TSmallLotRow> {};

TEST_P(SmallLots, ExactTailsEqualEveryOutcomeEnumerated) {
  const TSmallLotRow& row = GetParam();
  const LotTails tails(ClusterLot(row.Design), row.Level);
  const std::int32_t n = row.Design.Clusters * row.Design.PerCluster;
  // The walk includes d = n, where the lower tail must be exactly 1 and the upper exactly 0.
  for (std::int32_t d = 0; d <= n; ++d) {
    const TExactRational literal = LiteralAtMost(row.Design, row.Level, d);
    // Both sides are rationals, so they are compared for equality without a tolerance.
    EXPECT_EQ(tails.ExactAtMost(d), literal) << "d = " << d;
    EXPECT_EQ(tails.ExactAbove(d), 1 - literal) << "d = " << d;
  }
}

constexpr TClusterModel kBeta = TClusterModel::BetaBinomial, kScaled = TClusterModel::BinomialScaled;

// The rows go for the model's corners. An SD of 45 points at 80 % asks for a variance of 0.2025,
// more than the p(1 − p) = 0.16 that wholly positive or negative clusters give. An SD of 30 at 50
// % gives η near 0.25 / 0.09 = 2.8, fewer coverage steps than the five people of a cluster.
INSTANTIATE_TEST_SUITE_P(
    Designs, SmallLots,
    testing::Values(
        TSmallLotRow{{"beta_binomial_icc_tenth"}, {.Clusters = 3, .PerCluster = 4, .Model = kBeta, .Parameter = Icc(1, 1)}, {75, 0}},
        TSmallLotRow{{"beta_binomial_decimal_level"}, {.Clusters = 2, .PerCluster = 3, .Model = kBeta, .Parameter = Icc(37, 2)}, {635, 1}},
        TSmallLotRow{{"beta_binomial_from_sd"}, {.Clusters = 3, .PerCluster = 3, .Model = kBeta, .Parameter = Sd(15, 0)}, {40, 0}},
        TSmallLotRow{{"beta_binomial_sd_beyond_whole_clusters"}, {.Clusters = 3, .PerCluster = 3, .Model = kBeta, .Parameter = Sd(45, 0)}, {80, 0}},
        TSmallLotRow{{"beta_binomial_from_design_effect"}, {.Clusters = 2, .PerCluster = 4, .Model = kBeta, .Parameter = Deff(25, 1)}, {50, 0}},
        TSmallLotRow{{"beta_binomial_at_zero"}, {.Clusters = 2, .PerCluster = 3, .Model = kBeta, .Parameter = Icc(2, 1)}, {0, 0}},
        TSmallLotRow{{"beta_binomial_at_hundred"}, {.Clusters = 2, .PerCluster = 3, .Model = kBeta, .Parameter = Icc(2, 1)}, {100, 0}},
        TSmallLotRow{{"binomial_scaled_sd_ten"}, {.Clusters = 3, .PerCluster = 4, .Model = kScaled, .Parameter = Sd(10, 0)}, {90, 0}},
        TSmallLotRow{{"binomial_scaled_eta_below_m"}, {.Clusters = 2, .PerCluster = 5, .Model = kScaled, .Parameter = Sd(30, 0)}, {50, 0}},
        TSmallLotRow{{"binomial_scaled_from_icc"}, {.Clusters = 3, .PerCluster = 3, .Model = kScaled, .Parameter = Icc(4, 1)}, {25, 0}},
        TSmallLotRow{{"binomial_scaled_sd_zero"}, {.Clusters = 2, .PerCluster = 4, .Model = kScaled, .Parameter = Sd(0, 0)}, {33, 0}}),
    RowName{});

struct TAccuracyRow : TNamedRow {
  TLotDesign Lot;
  TExactDecimal Level;
};

class DoubleTails : public testing::TestWithParam<TAccuracyRow> {};

// Each tail within 1e-12 of the exact one, relative, or 1e-300 absolute.
TEST_P(DoubleTails, AgreeWithTheExactTailsToTheStatedAccuracy) {
  const TAccuracyRow& row = GetParam();
  const LotTails tails(row.Lot, row.Level);
  // The limit is relative, so a tail of 1e-50 has to be as good in its leading digits as one of
  // 0.5. The absolute floor takes over where the reference is zero or too small for a double.
  const auto expectClose = [](double value, const TExactRational& exact, std::int32_t d) {
    const double reference = exact.convert_to<double>();
    EXPECT_LE(std::abs(value - reference), std::max(1e-12 * reference, 1e-300)) << "d = " << d;
  };
  // Both tails are checked on their own, because a small upper tail taken as 1 − AtMost would lose
  // its digits: the subtraction alone leaves an error near 1e-16.
  for (std::int32_t d = 0; d <= row.Lot.SampleSize; ++d) {
    expectClose(tails.AtMost(d), tails.ExactAtMost(d), d);
    expectClose(tails.Above(d), tails.ExactAbove(d), d);
  }
}

TLotDesign Lot(std::int32_t k, std::int32_t m, TClusterModel model, TClusterParameter parameter) {
  return ClusterLot({.Clusters = k, .PerCluster = m, .Model = model, .Parameter = parameter});
}

// The rows strain the doubles in different ways. With 400 people at 95 %, P(X = 0) is about 1e-520
// and below the range of a double. With ρ = 0.8 at 50 %, a = b = 0.125 and a cluster's mass
// gathers at its two ends. An SD of 2 points at 60 % makes η = 0.24 / 0.0004 = 600.
INSTANTIATE_TEST_SUITE_P(
    Designs, DoubleTails,
    testing::Values(TAccuracyRow{{"binomial_large"}, {.SampleSize = 400}, {95, 0}},
                    TAccuracyRow{{"binomial_tiny_level"}, {.SampleSize = 99}, {1, 2}},
                    TAccuracyRow{{"beta_binomial_thirty_of_ten"}, Lot(30, 10, kBeta, Icc(1, 1)), {90, 0}},
                    TAccuracyRow{{"beta_binomial_u_shaped"}, Lot(5, 20, kBeta, Icc(8, 1)), {50, 0}},
                    TAccuracyRow{{"beta_binomial_one_large_cluster"}, Lot(1, 200, kBeta, Icc(5, 2)), {3, 0}},
                    TAccuracyRow{{"binomial_scaled_sd_ten"}, Lot(20, 10, kScaled, Sd(10, 0)), {75, 0}},
                    TAccuracyRow{{"binomial_scaled_small_sd"}, Lot(10, 6, kScaled, Sd(2, 0)), {60, 0}},
                    TAccuracyRow{{"hypergeometric"}, {.SampleSize = 50, .Population = 400}, {725, 1}}),
    RowName{});

TEST(LotTails, SimpleRandomSampleHasTheBinomialTailsWrittenOut) {
  const TExactDecimal level{.Digits = 637, .Places = 1};
  const LotTails tails({.SampleSize = 19}, level);
  const TExactRational p(637, 1000);
  TExactRational atMost = 0;
  for (std::int32_t d = 0; d <= 19; ++d) {
    // The term for d is added before the comparison, so the running sum is P(X ≤ d) and no sum is
    // rebuilt from 0.
    atMost += BinomialTerm(19, d, p);
    EXPECT_EQ(tails.ExactAtMost(d), atMost) << "d = " << d;
  }
}

TEST(LotTails, AreaOfNHasTheHypergeometricTailsOfCeilingNpPositives) {
  const LotTails tails({.SampleSize = 30, .Population = 250}, {.Digits = 6, .Places = 0});
  // The positives are asked for in hundredths of a percent, 600 for 6 %, which in 250 people is
  // 15. Beyond d = 15 the tail is therefore 1.
  const THypergeometric h{.Population = 250, .Positives = PositivesAtHundredths(250, 600), .SampleSize = 30};
  for (std::int32_t d = 0; d <= 30; ++d) {
    const TExactTails exact = ExactHypergeometricTails(h, d);
    // The hypergeometric tails are counts over a common total, so the quotient is formed here as a
    // rational and stays exact.
    EXPECT_EQ(tails.ExactAtMost(d), TExactRational(exact.AtMost, exact.Total)) << "d = " << d;
  }
}

// 6 × 10 with ρ = 0.1: deff = 1.9, n_eff = round(31.58) = 32, and d = 50
// is read as d_eff = round(26.32) = 26.
TEST(LotTails, EffectiveModelIsTheBinomialOfTheEffectiveSampleAtTheEffectiveRule) {
  const TLotDesign lot = Lot(6, 10, TClusterModel::Effective, Icc(1, 1));
  const LotTails effective(lot, {90, 0}), binomial({.SampleSize = 32}, {90, 0});
  // The lot still reports its 60 people; the 32 are internal, and callers go on giving d on the
  // scale of the real sample.
  EXPECT_EQ(effective.SampleSize(), 60);
  // The rule is divided by the design effect, 50 / 1.9. Scaling it by the rounded sizes, 50 × 32 /
  // 60 = 26.67, would give 27 and a different tail.
  EXPECT_EQ(effective.ExactAtMost(50), binomial.ExactAtMost(26));
  EXPECT_EQ(effective.AtMost(50), binomial.AtMost(26));
  // At d = 60 the whole sample is at or below the rule, so nothing may be left above it after the
  // rule is converted.
  EXPECT_EQ(effective.ExactAbove(60), 0);
}

}  // namespace
}  // namespace lqas

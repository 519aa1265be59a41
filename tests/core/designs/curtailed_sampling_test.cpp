// SPDX-License-Identifier: MIT
#include "designs/curtailed_sampling.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <vector>

#include "calc/hypergeometric_risks.h"
#include "designs/expected_interviews.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

using boost::multiprecision::cpp_int;

// Checks the expected number of interviews when sampling stops as soon as the class is settled.
// The exact walk is compared with two other computations: a brute force over the orders of
// positives and negatives in lots of up to 12 people, and a closed form for a lot of 19. The
// floating-point and hundredths results are then held against the exact value. Levels are
// percents, turned into fractions by Exact, and the reference chances stay exact rationals, so
// those comparisons need no tolerance.
TExactRational Power(const TExactRational& base, std::int64_t exponent) {
  // An exponent of 0 gives 1 even for a base of 0, which the levels 0 % and 100 % rely on.
  TExactRational power = 1;
  for (std::int64_t k = 0; k < exponent; ++k) power *= base;
  return power;
}

cpp_int Choose(std::int64_t n, std::int64_t k) {
  if (k < 0 || k > n) return 0;
  cpp_int ways = 1;
  // Multiplying first leaves no remainder, because after step i the value is itself a binomial
  // coefficient: for n = 5, k = 2 it goes 4, then 4 × 5 / 2 = 10.
  for (std::int64_t i = 1; i <= k; ++i) ways = ways * (n - k + i) / i;
  return ways;
}

// Two extra places turn a percent into a fraction: {625, 1} is 62.5 % and becomes 625 / 1000.
TExactRational Exact(const TExactDecimal& decimal, std::int32_t extraPlaces = 0) {
  cpp_int scale = 1;
  for (std::int32_t k = 0; k < decimal.Places + extraPlaces; ++k) scale *= 10;
  return TExactRational(cpp_int(decimal.Digits), scale);
}

TCurtailedPlan TwoClasses(TLotDesign lot, std::int32_t d, TCurtailment curtailment = TCurtailment::Full,
                          TCurtailCheck check = TCurtailCheck::Person) {
  // Equal cuts leave the middle class empty, which makes a three-class plan one of two classes.
  return {.Lot = lot, .DLow = d, .DHigh = d, .Curtailment = curtailment, .Check = check};
}

TLotDesign Simple(std::int32_t n) { return {.SampleSize = n}; }

TLotDesign Clusters(std::int32_t k, std::int32_t m, TClusterModel model, TClusterParameter parameter) {
  return ClusterLot({.Clusters = k, .PerCluster = m, .Model = model, .Parameter = parameter});
}

TExactRational ExactExpected(const TCurtailedPlan& plan, const TExactDecimal& level) {
  return ExpectedInterviews(ExactInterviewWalk(plan, level), plan);
}

// E[N] of a simple random sample in two classes, from the negative
// binomial: stopped at the (d + 1)-th positive on interview t, or at the
// (n − d)-th negative.
TExactRational NegativeBinomialExpected(std::int32_t n, std::int32_t d, const TExactRational& p) {
  // The two sums cover disjoint endings, since n interviews hold either more than d positives or
  // at least n − d negatives. Interview t is the deciding one, which leaves t − 1 places for the
  // others. For n = 2, d = 0 the sums give p + 2pq + 2q² = 2 − p.
  const TExactRational q = 1 - p;
  TExactRational expected = 0;
  for (std::int32_t t = d + 1; t <= n; ++t)
    expected += t * Choose(t - 1, d) * Power(p, d + 1) * Power(q, t - d - 1);
  for (std::int32_t t = n - d; t <= n; ++t)
    expected += t * Choose(t - 1, n - d - 1) * Power(q, n - d) * Power(p, t - n + d);
  return expected;
}

// Every interview order of a small lot, each with the chance the model
// itself gives it, interviewing stopped at the first look where every way
// of finishing gives the same class and the curtailment stops there.
class BruteForce {
 public:
  // Tabulates the chance of one cluster's order by its number of positives, so that Chance looks
  // it up instead of running the model again for each order.
  BruteForce(const TCurtailedPlan& plan, const TExactDecimal& level)
      : plan_(plan), p_(Exact(level, 2)), level_(level) {
    if (plan.Lot.Cluster)
      for (std::int32_t x = 0; x <= plan.Lot.Cluster->PerCluster; ++x)
        clusterOrders_.push_back(ClusterOrderChance(x));
  }

  // Weighs the stopping point of each order by its chance. Bit k of the counter is interview k, 1
  // for a positive, so the shift needs n below 32. The work doubles with each person: 12 people
  // make 4096 orders.
  TExactRational Expected() const {
    const std::int32_t n = plan_.Lot.SampleSize;
    TExactRational expected = 0;
    for (std::uint32_t order = 0; order < (1u << n); ++order) {
      std::vector<int> people(n);
      for (std::int32_t k = 0; k < n; ++k) people[k] = (order >> k) & 1;
      // The chance is that of the full order, even past the stop. Orders that share the answers
      // before the stop also share the stopping point, and their chances add up to that of the
      // shared beginning.
      expected += Chance(people) * Stopped(people);
    }
    return expected;
  }

 private:
  int ClassOf(std::int32_t positives) const {
    if (positives <= plan_.DLow) return 0;
    return positives <= plan_.DHigh ? 1 : 2;
  }

  bool StopsAtClass(int klass) const {
    switch (plan_.Curtailment) {
      case TCurtailment::Full:
        return true;
      case TCurtailment::Above:
        return klass == 2;
      case TCurtailment::Below:
        return klass == 0;
    }
    return false;
  }

  // Returns the number of people interviewed. The look comes before person t, when t have
  // answered, so with n = 6 and d = 6 the class is settled at t = 0 and the result is 0.
  std::int32_t Stopped(const std::vector<int>& people) const {
    const auto n = static_cast<std::int32_t>(people.size());
    const std::int32_t every =
        plan_.Lot.Cluster && plan_.Check == TCurtailCheck::Cluster ? plan_.Lot.Cluster->PerCluster : 1;
    std::int32_t positives = 0;
    for (std::int32_t t = 0; t < n; ++t) {
      // The n − t people left may all be negative or all positive. ClassOf never falls as
      // positives grow, so equal classes at these two ends settle the counts between them. With n
      // = 12, d = 7 and 5 negatives so far, positives can reach 7 at most and class 0 is certain.
      if (t % every == 0 && ClassOf(positives) == ClassOf(positives + n - t) &&
          StopsAtClass(ClassOf(positives)))
        return t;
      positives += people[t];
    }
    return n;
  }

  TExactRational Chance(const std::vector<int>& people) const {
    const TLotDesign& lot = plan_.Lot;
    if (!lot.Cluster) {
      std::int32_t positives = 0;
      for (int person : people) positives += person;
      if (!lot.Population) return Power(p_, positives) * Power(1 - p_, lot.SampleSize - positives);
      const std::int64_t area = *lot.Population;
      const TExactRational expectedPositives = p_ * area;
      const cpp_int top = numerator(expectedPositives), bottom = denominator(expectedPositives);
      // The population holds a whole number of positives: 70 % of 25 is 35/2, and (35 + 2 − 1) / 2
      // gives 18.
      const auto k = static_cast<std::int64_t>((top + bottom - 1) / bottom);  // ⌈N p⌉
      // Counts the ways to place the remaining positives among the people outside the sample.
      // Where the order needs more positives than the population has, Choose returns 0 and so does
      // the chance.
      return TExactRational(Choose(area - lot.SampleSize, k - positives), Choose(area, k));
    }
    TExactRational chance = 1;
    const std::int32_t m = lot.Cluster->PerCluster;
    // People are stored cluster after cluster, and clusters are independent, so their chances
    // multiply. SampleSize has to be a multiple of m, or the last block would read past the end.
    for (std::int32_t start = 0; start < lot.SampleSize; start += m) {
      std::int32_t positives = 0;
      for (std::int32_t k = start; k < start + m; ++k) positives += people[k];
      chance *= clusterOrders_[positives];
    }
    return chance;
  }

  // One cluster's order with x positives among m.
  TExactRational ClusterOrderChance(std::int32_t x) const {
    const TClusterDesign& cluster = *plan_.Lot.Cluster;
    const std::int32_t m = cluster.PerCluster;
    const TClusterMixing mixing = ClusterMixingAt(cluster, level_);
    if (cluster.Model == TClusterModel::BinomialScaled) {
      // People are independent here, and i/η below would divide by zero.
      if (mixing.Eta == 0) return Power(p_, x) * Power(1 - p_, m - x);
      TExactRational chance = 0;
      for (std::int64_t i = 0; i <= mixing.Eta; ++i) {
        // A cluster's coverage is i/η with i binomial, and its people are independent given that
        // coverage.
        const TExactRational coverage(i, mixing.Eta);
        chance += Choose(mixing.Eta, i) * Power(p_, i) * Power(1 - p_, mixing.Eta - i) * Power(coverage, x) *
                  Power(1 - coverage, m - x);
      }
      return chance;
    }
    // Both ends of ρ stand apart from the general formula: at 0 it would divide by ρ, and at 1 a
    // and b are both 0, so the last loop would divide by zero. At 1 a cluster's people are all
    // alike.
    if (mixing.Rho == 0) return Power(p_, x) * Power(1 - p_, m - x);
    if (mixing.Rho == 1) return x == m ? p_ : x == 0 ? 1 - p_ : TExactRational(0);
    // These keep the mean at p, and their sum is (1 − ρ)/ρ: for ρ = 0.1 at 75 % they are 6.75 and
    // 2.25.
    const TExactRational a = p_ * (1 - mixing.Rho) / mixing.Rho, b = (1 - p_) * (1 - mixing.Rho) / mixing.Rho;
    TExactRational chance = 1;
    // Each positive makes the next more likely. With those values, four positives out of four have
    // the chance 6.75 × 7.75 × 8.75 × 9.75 / (9 × 10 × 11 × 12), about 0.376, against 0.316 for
    // independent people.
    for (std::int32_t u = 0; u < x; ++u) chance *= a + u;
    for (std::int32_t u = 0; u < m - x; ++u) chance *= b + u;
    for (std::int32_t u = 0; u < m; ++u) chance /= a + b + u;
    return chance;
  }

  TCurtailedPlan plan_;
  TExactRational p_;
  TExactDecimal level_;
  std::vector<TExactRational> clusterOrders_;  // by x
};

struct CurtailedRow : test_support::TNamedRow {
  TCurtailedPlan plan;
  TExactDecimal level;
};

class CurtailedPlans : public testing::TestWithParam<CurtailedRow> {};

TEST_P(CurtailedPlans, ExpectedSizeIsThatOfEveryInterviewOrder) {
  const auto& [plan, level] = std::pair{GetParam().plan, GetParam().level};
  const TExactRational exact = ExactExpected(plan, level);
  EXPECT_EQ(exact, BruteForce(plan, level).Expected());
  const TExpectedSampleSize expected = ExpectedSampleSize(plan, level);
  // The tolerance is relative, so where no interview is needed it is 0 and the double must be
  // exactly 0.
  EXPECT_NEAR(expected.Value, exact.convert_to<double>(), 1e-12 * expected.Value);
  EXPECT_EQ(expected.Hundredths, ExactRounded(numerator(exact), denominator(exact), 100));
}

// A simple random sample is looked at after each person either way.
TEST_P(CurtailedPlans, LookingOnlyAtAClustersEndInterviewsMore) {
  TCurtailedPlan byCluster = GetParam().plan;
  byCluster.Check = TCurtailCheck::Cluster;
  TCurtailedPlan byPerson = byCluster;
  byPerson.Check = TCurtailCheck::Person;
  const TExactRational clusterEnds = ExactExpected(byCluster, GetParam().level);
  const TExactRational everyPerson = ExactExpected(byPerson, GetParam().level);
  // The strict comparison needs a class that can be settled inside a cluster with a chance above
  // 0; a cluster row without that would fail here.
  if (byCluster.Lot.Cluster)
    EXPECT_GT(clusterEnds, everyPerson);
  else
    EXPECT_EQ(clusterEnds, everyPerson);
}

constexpr TClusterParameter kIcc{.Kind = TClusterParameterKind::Icc, .Value = {1, 1}};             // ρ = 0.1
constexpr TClusterParameter kSd{.Kind = TClusterParameterKind::ClusterSd, .Value = {10, 0}};       // σ = 10
constexpr TClusterParameter kWideSd{.Kind = TClusterParameterKind::ClusterSd, .Value = {30, 0}};   // η = 2
constexpr TClusterParameter kWholeSd{.Kind = TClusterParameterKind::ClusterSd, .Value = {50, 0}};  // ρ = 1
constexpr TClusterParameter kEffect{.Kind = TClusterParameterKind::DesignEffect,
                                    .Value = {15, 1}};  // D = 1.5

TCurtailedPlan ThreeClasses(TLotDesign lot, std::int32_t dLow, std::int32_t dHigh,
                            TCurtailment curtailment = TCurtailment::Full,
                            TCurtailCheck check = TCurtailCheck::Person) {
  return {.Lot = lot, .DLow = dLow, .DHigh = dHigh, .Curtailment = curtailment, .Check = check};
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CurtailedPlans,
    testing::Values(
        CurtailedRow{"full", TwoClasses(Simple(12), 7), {60, 0}},
        CurtailedRow{"above_only", TwoClasses(Simple(12), 7, TCurtailment::Above), {60, 0}},
        CurtailedRow{"below_only", TwoClasses(Simple(12), 7, TCurtailment::Below), {60, 0}},
        CurtailedRow{"a_rule_of_zero", TwoClasses(Simple(10), 0), {5, 0}},
        CurtailedRow{"a_rule_of_n_needs_no_one", TwoClasses(Simple(6), 6), {50, 0}},
        CurtailedRow{"nobody_positive", TwoClasses(Simple(12), 7), {0, 0}},
        CurtailedRow{"everybody_positive", TwoClasses(Simple(12), 7), {100, 0}},
        CurtailedRow{"three_classes", ThreeClasses(Simple(12), 3, 8), {50, 0}},
        CurtailedRow{
            "three_classes_above_only", ThreeClasses(Simple(12), 3, 8, TCurtailment::Above), {50, 0}},
        CurtailedRow{
            "three_classes_below_only", ThreeClasses(Simple(12), 3, 8, TCurtailment::Below), {50, 0}},
        CurtailedRow{"finite_population", TwoClasses({.SampleSize = 10, .Population = 25}, 6), {70, 0}},
        CurtailedRow{
            "finite_population_decimal_level", TwoClasses({.SampleSize = 10, .Population = 20}, 3), {333, 1}},
        CurtailedRow{"finite_population_three_classes",
                     ThreeClasses({.SampleSize = 10, .Population = 12}, 2, 6),
                     {45, 0}},
        CurtailedRow{
            "beta_binomial", TwoClasses(Clusters(3, 4, TClusterModel::BetaBinomial, kIcc), 7), {75, 0}},
        CurtailedRow{"beta_binomial_checked_per_cluster",
                     TwoClasses(Clusters(3, 4, TClusterModel::BetaBinomial, kIcc), 7, TCurtailment::Full,
                                TCurtailCheck::Cluster),
                     {75, 0}},
        CurtailedRow{"beta_binomial_from_sigma",
                     TwoClasses(Clusters(4, 3, TClusterModel::BetaBinomial, kSd), 8),
                     {75, 0}},
        CurtailedRow{"beta_binomial_whole_clusters_alike",
                     TwoClasses(Clusters(3, 4, TClusterModel::BetaBinomial, kWholeSd), 6),
                     {75, 0}},
        CurtailedRow{"beta_binomial_from_design_effect",
                     TwoClasses(Clusters(3, 4, TClusterModel::BetaBinomial, kEffect), 7, TCurtailment::Below),
                     {625, 1}},
        CurtailedRow{
            "binomial_scaled", TwoClasses(Clusters(3, 4, TClusterModel::BinomialScaled, kSd), 7), {75, 0}},
        CurtailedRow{"binomial_scaled_checked_per_cluster",
                     TwoClasses(Clusters(3, 4, TClusterModel::BinomialScaled, kSd), 7, TCurtailment::Above,
                                TCurtailCheck::Cluster),
                     {75, 0}},
        CurtailedRow{"binomial_scaled_eta_below_m",
                     TwoClasses(Clusters(2, 6, TClusterModel::BinomialScaled, kWideSd), 5),
                     {40, 0}},
        CurtailedRow{"clusters_in_three_classes",
                     ThreeClasses(Clusters(4, 3, TClusterModel::BetaBinomial, kIcc), 3, 8, TCurtailment::Full,
                                  TCurtailCheck::Cluster),
                     {55, 0}}),
    test_support::RowName());

// The brute force would walk 2¹⁹ = 524,288 orders here; the closed form adds 7 + 13 terms.
TEST(ExpectedSampleSize, NineteenWithRuleTwelveAtFiftyAndEightyPercent) {
  const TCurtailedPlan plan = TwoClasses(Simple(19), 12);
  for (const auto& [level, hundredths] :
       {std::pair{TExactDecimal{50, 0}, 1366}, {TExactDecimal{80, 0}, 1597}}) {
    const TExactRational exact = ExactExpected(plan, level);
    EXPECT_EQ(exact, NegativeBinomialExpected(19, 12, Exact(level, 2)));
    EXPECT_EQ(ExactRounded(numerator(exact), denominator(exact), 100), hundredths);
    const TExpectedSampleSize expected = ExpectedSampleSize(plan, level);
    EXPECT_EQ(expected.Hundredths, hundredths);
    EXPECT_NEAR(expected.Value, exact.convert_to<double>(), 1e-12 * expected.Value);
  }
}

// n = 2, d = 0: the first positive stops, so E[N] = 2 − p; at 12.5 % that
// is 1.875 exactly, at 13.5 % 1.865, which double holds a hair off the half.
TEST(ExpectedSampleSize, RoundsAnExactHalfHundredthToEven) {
  EXPECT_EQ(ExpectedSampleSize(TwoClasses(Simple(2), 0), {125, 1}).Hundredths, 188);
  EXPECT_EQ(ExpectedSampleSize(TwoClasses(Simple(2), 0), {135, 1}).Hundredths, 186);
  // 185.5 goes up to 186, while 186.5 at the level before came down to it, so neither rounding
  // halves up nor rounding them down would pass both.
  EXPECT_EQ(ExpectedSampleSize(TwoClasses(Simple(2), 0), {145, 1}).Hundredths, 186);
}

}  // namespace
}  // namespace lqas

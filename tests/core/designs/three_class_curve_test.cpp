// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "calc/hypergeometric_risks.h"
#include "designs/design_curve.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

using boost::multiprecision::cpp_int;
using TExact = boost::multiprecision::cpp_rational;
using TDistribution = std::vector<TExact>;  // P(X = x), x = 0 … n

// The zero outside 0 … n matters to Hypergeometric, which asks for more positives than there are
// when K < x, or more negatives when N − K < n − x. Inside the range c is a whole binomial
// coefficient after each step, so the division leaves no remainder.
TExact Choose(std::int64_t n, std::int64_t k) {
  if (k < 0 || k > n) return 0;
  cpp_int c = 1;
  for (std::int64_t i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
  return TExact(c);
}

// Π (start + i) for i < count.
TExact Rising(const TExact& start, std::int32_t count) {
  // An empty product is 1. With a start of 0 the first factor makes any longer product 0, which is
  // how a beta-binomial at p = 0 puts its whole mass on x = 0.
  TExact product = 1;
  for (std::int32_t i = 0; i < count; ++i) product *= start + i;
  return product;
}

TExact Power(const TExact& base, std::int32_t exponent) {
  TExact product = 1;
  for (std::int32_t i = 0; i < exponent; ++i) product *= base;
  return product;
}

// Entry x of the result is P(X = x), so the vector has n + 1 entries. Sum relies on that indexing.
TDistribution Binomial(std::int32_t n, const TExact& p) {
  TDistribution terms;
  for (std::int32_t x = 0; x <= n; ++x) terms.push_back(Choose(n, x) * Power(p, x) * Power(1 - p, n - x));
  return terms;
}

// K = N × p positives, a whole number at the levels these tests use.
TDistribution Hypergeometric(std::int32_t n, std::int64_t population, const TExact& p) {
  const TExact positives = p * population;
  // A level that gave a fraction of a person would be cut down to its numerator on the next line
  // and produce a wrong distribution, so it is reported here. In the area of 200, 25 % is 50
  // people.
  EXPECT_EQ(denominator(positives), 1);
  const auto k = numerator(positives).convert_to<std::int64_t>();
  TDistribution terms;
  for (std::int32_t x = 0; x <= n; ++x)
    terms.push_back(Choose(k, x) * Choose(population - k, n - x) / Choose(population, n));
  return terms;
}

// k clusters of m, each a beta-binomial of mean p and correlation ρ:
// a = p(1 − ρ)/ρ, b = (1 − p)(1 − ρ)/ρ, then the k-fold convolution.
TDistribution BetaBinomialClusters(std::int32_t k, std::int32_t m, const TExact& rho, const TExact& p) {
  // ρ must lie above 0, as both divide by it. For ρ = 0.1 and p = 0.3 they are 2.7 and 6.3, and
  // their sum is 9 at any p.
  const TExact a = p * (1 - rho) / rho, b = (1 - p) * (1 - rho) / rho;
  TDistribution cluster;
  for (std::int32_t x = 0; x <= m; ++x)
    cluster.push_back(Choose(m, x) * Rising(a, x) * Rising(b, m - x) / Rising(a + b, m));
  // The braces make one entry of value 1: before any cluster is added, X = 0 is certain.
  TDistribution lot{1};
  // Each pass adds one cluster and lengthens the vector by m. For four clusters of five it grows
  // 1, 6, 11, 16, 21, ending with an entry for each of 0 … 20.
  for (std::int32_t j = 0; j < k; ++j) {
    TDistribution next(lot.size() + static_cast<std::size_t>(m), 0);
    // An earlier total s and a cluster outcome x meet in s + x. The sums go to a fresh vector
    // because lot is still being read.
    for (std::size_t s = 0; s < lot.size(); ++s)
      for (std::size_t x = 0; x < cluster.size(); ++x) next[s + x] += lot[s] * cluster[x];
    lot = next;
  }
  return lot;
}

// Both ends are included, and from = to + 1 is an empty sum of 0. The start value must be a
// TExact: accumulate sums in the type of its start, so a plain 0 would not keep the fractions.
TExact Sum(const TDistribution& terms, std::int32_t from, std::int32_t to) {
  return std::accumulate(terms.begin() + from, terms.begin() + to + 1, TExact(0));
}

std::int64_t Millionths(const TExact& probability) {
  return ExactRounded(numerator(probability), denominator(probability), 1'000'000);
}

// The row pairs a lot with a function that builds the same lot's distribution independently. The
// two must be kept in step by hand, since nothing checks that they describe the same design.
struct CurveRow : test_support::TNamedRow {
  TLotDesign lot;
  std::int32_t dLow, dHigh, stepHundredths;
  std::function<TDistribution(const TExact& p)> distribution;  // the lot's X at level p, exact
};

class ThreeClassCurveAgainstExactSums : public testing::TestWithParam<CurveRow> {};

// The curve is compared point by point with class sums taken from the row's own distribution, low
// for X ≤ dLow, moderate up to and including dHigh, and high beyond it.
TEST_P(ThreeClassCurveAgainstExactSums, RoundsEachClassFromItsOwnExactSum) {
  const CurveRow& row = GetParam();
  const std::vector<TThreeClassPoint> curve =
      ThreeClassCurve(row.lot, row.dLow, row.dHigh, row.stepHundredths);
  const std::vector<std::int32_t> levels = CurveLevels(row.stepHundredths);
  // Points and levels are matched by index below, so a different length has to stop the test here.
  ASSERT_EQ(curve.size(), levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Levels are hundredths of a percent, so dividing by 10,000 gives the proportion: 500 is 0.05.
    const TDistribution terms = row.distribution(TExact(levels[i]) / 10'000);
    // Each class is rounded from its own sum and none is taken as the remainder, so the three
    // figures need not add up to 1,000,000.
    const TThreeClassPoint expected{
        .LevelHundredths = levels[i],
        .LowMillionths = Millionths(Sum(terms, 0, row.dLow)),
        .ModerateMillionths = Millionths(Sum(terms, row.dLow + 1, row.dHigh)),
        .HighMillionths = Millionths(Sum(terms, row.dHigh + 1, row.lot.SampleSize))};
    EXPECT_EQ(curve[i], expected) << "level " << levels[i];
  }
}

const TExactDecimal kIccTenth{.Digits = 1, .Places = 1};

// Steps are hundredths of a percent too. The area of 200 moves in steps of 25 %, since each
// multiple of that is a whole number of its people, as Hypergeometric requires.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThreeClassCurveAgainstExactSums,
    testing::Values(
        CurveRow{"simple_random_40_in_fives",
                 {.SampleSize = 40},
                 12,
                 28,
                 500,
                 [](const TExact& p) { return Binomial(40, p); }},
        CurveRow{"area_of_200",
                 {.SampleSize = 20, .Population = 200},
                 5,
                 12,
                 2500,
                 [](const TExact& p) { return Hypergeometric(20, 200, p); }},
        CurveRow{"four_clusters_of_five_icc_tenth",
                 ClusterLot({.Clusters = 4,
                             .PerCluster = 5,
                             .Model = TClusterModel::BetaBinomial,
                             .Parameter = {.Kind = TClusterParameterKind::Icc, .Value = kIccTenth}}),
                 6, 14, 1000, [](const TExact& p) { return BetaBinomialClusters(4, 5, TExact(1, 10), p); }}),
    test_support::RowName{});

// A level that is not on the curve fails the test and yields a default point, so the caller's
// comparison still runs without reading past the end.
TThreeClassPoint PointAt(const std::vector<TThreeClassPoint>& curve, std::int32_t levelHundredths) {
  for (const TThreeClassPoint& point : curve)
    if (point.LevelHundredths == levelHundredths) return point;
  ADD_FAILURE() << "no level " << levelHundredths;
  return {};
}

TEST(ThreeClassCurve, GivesTheCoverageSurveyFiguresAtThirtyAndFiftyPercent) {
  // n = 40 with the standards 30 and 70 %: d_low = 12, d_high = 28.
  const std::vector<TThreeClassPoint> curve = ThreeClassCurve({.SampleSize = 40}, 12, 28, 100);
  // At the lower standard itself a sample is called low in only 57.7 % of cases. P(X > 28) is not
  // zero there, but it is less than half a millionth.
  EXPECT_EQ(PointAt(curve, 3000), (TThreeClassPoint{3000, 577'181, 422'819, 0}));
  EXPECT_EQ(PointAt(curve, 5000), (TThreeClassPoint{5000, 8'295, 988'492, 3'213}));
}

TEST(ThreeClassCurve, RoundsAModerateExactlyAtAHalfMillionthToEven) {
  // n = 2 at 0.05 %: P(X = 1) = 2 × 0.0005 × 0.9995 = 0.0009995 exactly.
  const TThreeClassPoint point = PointAt(ThreeClassCurve({.SampleSize = 2}, 0, 1, 5), 5);
  // The neighbours are off the edge: low is 0.9995² = 0.99900025 and rounds to 999,000, high is
  // 0.00000025 and rounds to 0. Moderate is 999.5 millionths and goes to the even 1,000, which a
  // double just below the half would miss.
  EXPECT_EQ(point, (TThreeClassPoint{5, 999'000, 1'000, 0}));
}

// The expected averages are in millionths, and the level counts say how many whole percents from 1
// to 100 fall in each true class, so they add up to 100 in each row.
struct SummaryRow : test_support::TNamedRow {
  TLotDesign lot;
  std::int32_t dLow, dHigh;
  TExactDecimal lower, upper;
  TThreeClassSummary expected;
};

class SummariseThreeClassesByHand : public testing::TestWithParam<SummaryRow> {};

TEST_P(SummariseThreeClassesByHand, AveragesEachTrueClassOverItsLevels) {
  const SummaryRow& row = GetParam();
  const TThreeClassSummary summary =
      SummariseThreeClasses(row.lot, row.dLow, row.dHigh, row.lower, row.upper);
  EXPECT_EQ(summary.LowCorrect, row.expected.LowCorrect);
  EXPECT_EQ(summary.ModerateCorrect, row.expected.ModerateCorrect);
  EXPECT_EQ(summary.HighCorrect, row.expected.HighCorrect);
  // Overall weighs the classes by their levels and is not the mean of the three averages. In the
  // first row it is (30 × 721,517 + 40 × 473,300 + 30 × 738,517) / 100 = 627,330.
  EXPECT_EQ(summary.Overall, row.expected.Overall);
  // Gross errors are averaged over the low and high levels alone, since a moderate area cannot be
  // taken for the opposite class. In the first row that is (9455 + 8555) / 10^4 / 60 = 0.030017.
  EXPECT_EQ(summary.GrossMisclassification, row.expected.GrossMisclassification);
  EXPECT_EQ(summary.LowLevels, row.expected.LowLevels);
  EXPECT_EQ(summary.ModerateLevels, row.expected.ModerateLevels);
  EXPECT_EQ(summary.HighLevels, row.expected.HighLevels);
}

// Places allow a standard between two levels: Percent(2999, 2) is 29.99 %.
TExactDecimal Percent(std::int64_t digits, std::int32_t places = 0) {
  return {.Digits = digits, .Places = places};
}

// Moving the lower standard from 30 to 29.99 shifts one level and with it both averages: low loses
// its worst term, 70², and becomes 211,555 / 29 / 10^4 = 0.7295, while moderate grows to 41
// levels. A gross figure of 0, as in the survey row, means below half a millionth and not
// impossible.
INSTANTIATE_TEST_SUITE_P(
    Cases, SummariseThreeClassesByHand,
    testing::Values(
        // n = 2, low when none, high when both: with j = 100 − p, low averages
        // Σ_{j=70}^{99} j² / 30 = 216455 / 30 (÷ 10^4), high Σ_{p=71}^{100} p² / 30,
        // moderate 2p(1 − p) over 31 … 70 %, gross p² under 30 % and (1 − p)² above 70 %.
        SummaryRow{"two_people_standards_30_70",
                   {.SampleSize = 2},
                   0,
                   1,
                   Percent(30),
                   Percent(70),
                   {.LowCorrect = 721'517,
                    .ModerateCorrect = 473'300,
                    .HighCorrect = 738'517,
                    .Overall = 627'330,
                    .GrossMisclassification = 30'017,
                    .LowLevels = 30,
                    .ModerateLevels = 40,
                    .HighLevels = 30}},
        // A level at a standard is in the class below it; 29.99 leaves 30 % moderate.
        SummaryRow{"standard_just_below_a_level",
                   {.SampleSize = 2},
                   0,
                   1,
                   Percent(2999, 2),
                   Percent(70),
                   {.LowCorrect = 729'500,
                    .ModerateCorrect = 472'000,
                    .HighCorrect = 738'517,
                    .Overall = 626'630,
                    .GrossMisclassification = 29'000,
                    .LowLevels = 29,
                    .ModerateLevels = 41,
                    .HighLevels = 30}},
        // n = 3: low (1 − p)³ at 1 and 2 % averages (970299 + 941192) / 2 × 10^−6
        // = 0.9557455, a half millionth exactly, which goes to the even 955746.
        SummaryRow{"average_exactly_at_a_half_millionth",
                   {.SampleSize = 3},
                   0,
                   1,
                   Percent(2),
                   Percent(50),
                   {.LowCorrect = 955'746,
                    .ModerateCorrect = 360'101,
                    .HighCorrect = 817'475,
                    .Overall = 600'701,
                    .GrossMisclassification = 28'887,
                    .LowLevels = 2,
                    .ModerateLevels = 48,
                    .HighLevels = 50}},
        // The exact rational sums of the binomial, rounded.
        SummaryRow{"coverage_survey_40_at_30_70",
                   {.SampleSize = 40},
                   12,
                   28,
                   Percent(30),
                   Percent(70),
                   {.LowCorrect = 923'594,
                    .ModerateCorrect = 844'999,
                    .HighCorrect = 902'258,
                    .Overall = 885'755,
                    .GrossMisclassification = 0,
                    .LowLevels = 30,
                    .ModerateLevels = 40,
                    .HighLevels = 30}}),
    test_support::RowName{});

}  // namespace
}  // namespace lqas

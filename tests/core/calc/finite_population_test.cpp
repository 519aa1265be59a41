// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "arithmetic/standard_positives.h"
#include "calc/finite_plan_search.h"
#include "calc/hypergeometric_risks.h"
#include "calc/operating_characteristic.h"
#include "input/standard_number.h"
#include "requests/plan_calculation.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

using boost::multiprecision::cpp_int;

// Checks the risks of sampling without replacement from an area of known size, with exact integer
// fractions as the yardstick. ExactHypergeometricTails gives numerators over a common total, and
// ExactPercent or ExactRounded turns these into the whole percents and millionths expected.
// Against them stand the double-precision tails, the operating characteristic curve and the plan
// search, the search through LiteralFinitePlans, which tries each n and d in turn. The last two
// tests go through CalculatePlans and look at the finished plans and report. Parameterised tests
// take rows derived from TNamedRow, and RowName supplies the case names.
struct PercentRow : test_support::TNamedRow {
  int numerator, denominator;
  std::int64_t percent;
};

class ExactPercents : public testing::TestWithParam<PercentRow> {};

// An exact half goes to the even neighbour: 1/200 is 0.5 % and gives 0, 5/200 is 2.5 % and gives
// 2, and 3/200 is 1.5 % and also gives 2. Rounding halves up would give 1 and 3 for the first two.
TEST_P(ExactPercents, RoundHalvesToEven) {
  EXPECT_EQ(ExactPercent(GetParam().numerator, GetParam().denominator), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Rows, ExactPercents,
                         testing::Values(PercentRow{"half_percent_goes_to_zero", 1, 200, 0},
                                         PercentRow{"one_and_a_half_goes_to_two", 3, 200, 2},
                                         PercentRow{"two_and_a_half_goes_to_two", 5, 200, 2},
                                         PercentRow{"just_above_a_half_goes_up", 501, 100000, 1},
                                         PercentRow{"ninety_nine_and_a_half_goes_to_a_hundred", 199, 200,
                                                    100},
                                         PercentRow{"one_twelfth", 1, 12, 8}, PercentRow{"all", 7, 7, 100}),
                         test_support::RowName());

// Worked by hand: 10 cases, 3 positive, 5 drawn. C(10, 5) = 252 ways, of
// which C(7, 5) = 21 find none and C(3, 1) C(7, 4) = 105 find one.
TEST(Hypergeometric, MatchesTheHandCountForTenCasesThreePositiveFiveDrawn) {
  const THypergeometric h{10, 3, 5};
  const TExactTails none = ExactHypergeometricTails(h, 0);
  EXPECT_EQ(none.AtMost, 21);
  EXPECT_EQ(none.Total, 252);
  // Tails are cumulative, so d = 1 counts 21 + 105 = 126 ways, exactly half of 252, and leaves 126
  // above.
  const TExactTails upToOne = ExactHypergeometricTails(h, 1);
  EXPECT_EQ(upToOne.AtMost, 126);
  EXPECT_EQ(upToOne.Above, 126);
  const TApproximateTails tails = ApproximateHypergeometricTails(h);
  EXPECT_DOUBLE_EQ(tails.AtMost[0], 21.0 / 252);
  EXPECT_DOUBLE_EQ(tails.AtMost[1], 0.5);
  EXPECT_DOUBLE_EQ(tails.Above[1], 0.5);
  // With 3 positives in the area X cannot pass 3, so these ends must be exactly 1 and 0, without
  // the tolerance allowed above.
  EXPECT_EQ(tails.AtMost[3], 1.0);
  EXPECT_EQ(tails.Above[3], 0.0);
}

TEST(Hypergeometric, ApproximateTailsAgreeWithTheExactFractions) {
  // The first two rows have no positives and nothing but positives. In the third, 30 are drawn and
  // just 5 are negative, so at least 25 positives turn up and the tail at or below d = 24 is 0.
  for (const THypergeometric h :
       {THypergeometric{50, 0, 20}, THypergeometric{50, 50, 20}, THypergeometric{50, 45, 30},
        THypergeometric{1000, 63, 99}, THypergeometric{1'000'000, 990'000, 99}}) {
    const TApproximateTails tails = ApproximateHypergeometricTails(h);
    for (std::int32_t d = 0; d <= h.SampleSize; ++d) {
      const TExactTails exact = ExactHypergeometricTails(h, d);
      // The numerator is scaled by 2^80 before the integer division, which keeps 80 binary places
      // of the quotient. Converting both integers to double first would fail for the largest area,
      // where C(1000000, 99) is beyond double's range.
      const double atMost =
          static_cast<double>(cpp_int(exact.AtMost * (cpp_int(1) << 80) / exact.Total)) / 0x1p80;
      EXPECT_NEAR(tails.AtMost[d], atMost, 1e-14) << h.Population << "," << h.Positives << "," << d;
      EXPECT_NEAR(tails.Above[d], 1 - atMost, 1e-14) << h.Population << "," << h.Positives << "," << d;
    }
  }
}

// The millionths of P(X > d) from the exact fraction.
std::int64_t ExactMillionthsAbove(const THypergeometric& h, std::int32_t d) {
  const TExactTails exact = ExactHypergeometricTails(h, d);
  return ExactRounded(exact.Above, exact.Total, 1'000'000);
}

// Near 100 % in a large area the terms grow like (K / (N − K))^n, far past
// double's range unless scaled.
struct NearAllRow : test_support::TNamedRow {
  std::int32_t n, d;
  std::int64_t population;
  // Hundredths of a percent: 9996 is 99.96 %. There K / (N − K) is about 2499, and its 92nd power
  // is above 10^312, while a double ends near 1.8 × 10^308.
  std::int32_t levelHundredths;
};

class CurveNearAll : public testing::TestWithParam<NearAllRow> {};

TEST_P(CurveNearAll, GivesTheExactMillionthsWhereTheTermsWouldOverflow) {
  const NearAllRow& row = GetParam();
  // The level is passed as the step. As it lies between 5000 and 10000, the curve has three
  // points, at 0, at the level and at 100 %, and points[1] is the one under test.
  const std::vector<TOcPoint> points =
      OperatingCharacteristic(row.n, row.d, row.levelHundredths, row.population);
  ASSERT_EQ(points.size(), 3u);
  const THypergeometric h{row.population, PositivesAtHundredths(row.population, row.levelHundredths), row.n};
  EXPECT_EQ(points[1].PAboveMillionths, ExactMillionthsAbove(h, row.d));
}

// In the area of 100000 at 99.99 % only 10 negatives remain, so 90 drawn cases hold at least 80
// positives and P(X > 45) is exactly 1. The last row needs all 99 drawn to be positive, about
// 0.9999^99 = 0.990, so a result stuck at 1 would not pass there.
INSTANTIATE_TEST_SUITE_P(Rows, CurveNearAll,
                         testing::Values(NearAllRow{"n92_in_9730156_at_99_96", 92, 62, 9'730'156, 9996},
                                         NearAllRow{"n99_in_ten_million_at_99_93", 99, 66, 10'000'000, 9993},
                                         NearAllRow{"n99_in_ten_million_at_99_99", 99, 66, 10'000'000, 9999},
                                         NearAllRow{"n90_in_100000_at_99_99", 90, 45, 100'000, 9999},
                                         NearAllRow{"all_but_one_negative_left", 99, 98, 10'000'000, 9999}),
                         test_support::RowName());

// Every n from 40 to 99 with d = n / 2, in areas of 10^5 and 10^7, at every
// level by 0.01 %: each tail a probability, P(X ≤ d) rising with d and
// P(X > d) falling, the two adding up to 1, and the curve rising from 0 to
// 1, through the exact fraction at 99.99 %.
TEST(HypergeometricTails, StayProbabilitiesInOrderAtEveryLevelOfLargeAreas) {
  for (const std::int64_t population : {100'000, 10'000'000}) {
    for (std::int32_t n = 40; n <= 99; ++n) {
      const std::int32_t d = n / 2;
      std::ostringstream where;
      where << "N = " << population << ", n = " << n;
      for (std::int32_t level = 0; level <= kWholeHundredths; ++level) {
        const THypergeometric h{population, PositivesAtHundredths(population, level), n};
        const TApproximateTails tails = ApproximateHypergeometricTails(h);
        for (std::int32_t x = 0; x <= n; ++x) {
          // The range test is written as a negation so that a NaN counts as a fault: comparisons
          // with NaN are false, and asking for < 0 or > 1 instead would let it through. The order
          // of neighbouring tails is tested without any tolerance.
          const bool fault =
              !(tails.AtMost[x] >= 0 && tails.AtMost[x] <= 1 && tails.Above[x] >= 0 && tails.Above[x] <= 1) ||
              std::fabs(tails.AtMost[x] + tails.Above[x] - 1) > 1e-12 ||
              (x > 0 && (tails.AtMost[x] < tails.AtMost[x - 1] || tails.Above[x] > tails.Above[x - 1]));
          if (fault) {
            ADD_FAILURE() << where.str() << ", level " << level << ", x = " << x << ": " << tails.AtMost[x]
                          << " " << tails.Above[x];
            // Stops at the first fault, since the loops make some 85 million of these checks and a
            // systematic error would flood the output.
            return;
          }
        }
      }
      const std::vector<TOcPoint> points = OperatingCharacteristic(n, d, kMinStepHundredths, population);
      // Fatal on a wrong size, because front(), back() and points[9999] below rely on it.
      ASSERT_EQ(points.size(), static_cast<std::size_t>(kWholeHundredths + 1)) << where.str();
      EXPECT_EQ(points.front().PAboveMillionths, 0) << where.str();
      EXPECT_EQ(points.back().PAboveMillionths, 1'000'000) << where.str();
      for (std::size_t k = 1; k < points.size(); ++k)
        if (points[k].PAboveMillionths < points[k - 1].PAboveMillionths) {
          ADD_FAILURE() << where.str() << ": falls at " << points[k].LevelHundredths;
          break;
        }
      const THypergeometric nearAll{population, PositivesAtHundredths(population, 9999), n};
      EXPECT_EQ(points[9999].PAboveMillionths, ExactMillionthsAbove(nearAll, d)) << where.str();
    }
  }
}

// The callable stands for the costly exact calculation, and 42 is a result that rounding could not
// give here. A value 1e-14 from 2.5 % still takes the exact answer, while 2.51 % and 2.49 % are
// far enough from the half to be rounded directly to 3 and 2.
TEST(WholePercent, AsksForTheExactPercentOnlyNearAHalf) {
  EXPECT_EQ(WholePercent(0.025, [] { return 42; }), 42);
  EXPECT_EQ(WholePercent(0.02500000000001, [] { return 42; }), 42);
  EXPECT_EQ(WholePercent(0.0251, [] { return 42; }), 3);
  EXPECT_EQ(WholePercent(0.0249, [] { return 42; }), 2);
  EXPECT_EQ(WholePercent(0.0, [] { return 42; }), 0);
  EXPECT_EQ(WholePercent(1.0, [] { return 42; }), 100);
}

// The reference: every plan's risks as exact fractions, rounded exactly.
TSamplingPlans LiteralFinitePlans(const TPlanCriteria& criteria, const TFinitePopulation& population) {
  TSamplingPlans plans;
  // No more cases can be drawn than the area holds, so n stops at the smaller of the two bounds.
  // In an area below the smallest sample the loop does not start and the list stays empty.
  for (std::int32_t n = kMinSampleSize; n <= std::min<std::int64_t>(kMaxSampleSize, population.Size); ++n)
    for (std::int32_t d = 0; d <= n; ++d) {
      // The lower risk is the chance of more than d positives in an area at the lower standard;
      // the upper risk is the chance of at most d in one at the upper standard. Hence Above is
      // read from the first and AtMost from the second.
      const TExactTails lower = ExactHypergeometricTails({population.Size, population.LowerPositives, n}, d);
      const TExactTails upper = ExactHypergeometricTails({population.Size, population.UpperPositives, n}, d);
      const std::int64_t lowerPercent = ExactPercent(lower.Above, lower.Total);
      const std::int64_t upperPercent = ExactPercent(upper.AtMost, upper.Total);
      // Limits apply to the rounded percents and include equality. Plans are appended by n and
      // then d, and the search must list them in the same order, as the lists are compared whole.
      if (lowerPercent <= criteria.LowerErrorLimit && upperPercent <= criteria.UpperErrorLimit)
        plans.push_back({n, d, upperPercent, lowerPercent});
    }
  return plans;
}

struct SearchRow : test_support::TNamedRow {
  const char* lower;
  const char* upper;
  std::int64_t population;
  // The upper limit comes first, so the row ending in 10, 3 allows 10 % upper and 3 % lower error.
  std::int32_t upperError, lowerError;
};

class FiniteSearch : public testing::TestWithParam<SearchRow> {};

TEST_P(FiniteSearch, ListsThePlansTheExactFractionsAccept) {
  const SearchRow& row = GetParam();
  const TPlanCriteria criteria{.LowerStandard = ReadStandardNumber(row.lower).Value,
                               .UpperStandard = ReadStandardNumber(row.upper).Value,
                               .UpperErrorLimit = row.upperError,
                               .LowerErrorLimit = row.lowerError};
  // The positives are worked out from the standard's text, not from the number read into the
  // criteria, and both searches receive the same counts.
  const TFinitePopulation population{.Size = row.population,
                                     .LowerPositives = PositivesAtStandard(row.lower, row.population),
                                     .UpperPositives = PositivesAtStandard(row.upper, row.population)};
  EXPECT_EQ(FindFinitePopulationPlans(criteria, population), LiteralFinitePlans(criteria, population));
}

// An area of 40 caps n at 40, and one of 9 admits no sample at all. With equal standards the two
// risks of a plan add up to 1, so they cannot both be within 20 % and both lists must be empty.
INSTANTIATE_TEST_SUITE_P(Rows, FiniteSearch,
                         testing::Values(SearchRow{"school_of_80", "30", "80", 80, 10, 10},
                                         SearchRow{"camp_segment_of_300", "6.3", "30", 300, 10, 3},
                                         SearchRow{"area_smaller_than_the_largest_sample", "20", "70", 40, 20,
                                                   20},
                                         SearchRow{"area_below_the_smallest_sample", "20", "70", 9, 20, 20},
                                         SearchRow{"largest_case_in_a_small_area", "0", "99", 120, 20, 20},
                                         SearchRow{"equal_standards", "50", "50", 200, 20, 20}),
                         test_support::RowName());

TEST(FiniteSearch, GivesFewerOrEqualRisksThanTheBinomialForASmallArea) {
  // The second argument is the population size; the call without it gives the binomial plans for
  // the same criteria.
  const TPlanCalculationResult finite = CalculatePlans(
      {.LowerStandard = "30", .UpperStandard = "80", .UpperErrorLevel = 10, .LowerErrorLevel = 10}, 80);
  const TPlanCalculationResult binomial = CalculatePlans(
      {.LowerStandard = "30", .UpperStandard = "80", .UpperErrorLevel = 10, .LowerErrorLevel = 10});
  const auto& plans = std::get<TPlanCalculation>(finite).Plans;
  ASSERT_FALSE(plans.empty());
  // Sampling without replacement narrows the spread, so the smallest
  // acceptable sample is no larger than the binomial one.
  EXPECT_LE(plans.front().SampleSize, std::get<TPlanCalculation>(binomial).Plans.front().SampleSize);
}

TEST(FiniteReport, NamesThePopulationAfterTheStandards) {
  const auto result = CalculatePlans(
      {.LowerStandard = "30", .UpperStandard = "80", .UpperErrorLevel = 10, .LowerErrorLevel = 10}, 80);
  const std::string& report = std::get<TPlanCalculation>(result).Report;
  // Searching for three consecutive lines as one string fixes their order and the CR LF line ends
  // as well as their wording.
  EXPECT_NE(
      report.find("    Upper standard : 80%\r\n    Population size : 80\r\n    Upper error <= : 10%\r\n"),
      std::string::npos)
      << report;
}

}  // namespace
}  // namespace lqas

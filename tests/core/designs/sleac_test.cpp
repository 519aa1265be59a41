// SPDX-License-Identifier: MIT
#include "designs/sleac.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// The counts are in the order C_in, C_out, R_in of the formula below, and the factor is its k. The
// two proportions are kept as unreduced counts: {6, 10} is not the same expectation as {3, 5}.
struct FiguresRow : test_support::TNamedRow {
  TSleacCounts counts;
  std::int64_t factor;
  std::int64_t recoveringOutside;
  TProportionCount caseFinding, treatment;
};

class SleacFiguresTest : public ::testing::TestWithParam<FiguresRow> {};

// The floored estimate is itself a part of the treatment denominator. For {2, 3, 4} and k = 3 the
// estimate 4/3 becomes 1, so treatment is 2 + 4 = 6 of 2 + 3 + 4 + 1 = 10, while case finding
// stays 2 of 5 and ignores the recovering.
TEST_P(SleacFiguresTest, FloorsTheRecoveringOutsideAndCountsBothProportions) {
  const FiguresRow& row = GetParam();
  const TSleacFigures figures = SleacFigures(row.counts, row.factor);
  EXPECT_EQ(figures.RecoveringOutside, row.recoveringOutside);
  EXPECT_EQ(figures.CaseFinding, row.caseFinding);
  EXPECT_EQ(figures.TreatmentCoverage, row.treatment);
}

// (1/k)(R_in(C_in + 1 + C_out)/(C_in + 1) − R_in) worked by hand.
INSTANTIATE_TEST_SUITE_P(
    ByHand, SleacFiguresTest,
    ::testing::Values(
        // (1/3)(4·6/3 − 4) = 4/3
        FiguresRow{{"OneAndAThirdFloorsToOne"}, {2, 3, 4}, 3, 1, {2, 5}, {6, 10}},
        // (1/3)(1·12/3 − 1) = 1 exactly
        FiguresRow{{"AWholeQuotientStaysWhole"}, {2, 9, 1}, 3, 1, {2, 11}, {3, 13}},
        // (1/3)(4·46/26 − 4) = 80/78
        FiguresRow{{"JustAboveOneFloorsToOne"}, {25, 20, 4}, 3, 1, {25, 45}, {29, 50}},
        // (1/3)(2·3/2 − 2) = 1/3
        FiguresRow{{"BelowOneIsNone"}, {1, 1, 2}, 3, 0, {1, 2}, {3, 4}},
        FiguresRow{{"AFactorOfOneKeepsTheWholeEstimate"}, {1, 1, 2}, 1, 1, {1, 2}, {3, 5}},
        FiguresRow{{"NoCasesAtAll"}, {0, 0, 5}, 3, 0, {0, 0}, {5, 5}},
        FiguresRow{{"NoneRecovering"}, {0, 0, 0}, 3, 0, {0, 0}, {0, 0}},
        FiguresRow{{"TheLargestCounts"},
                   {0, kMaxSleacCount, kMaxSleacCount},
                   1,
                   kMaxSleacCount * kMaxSleacCount,
                   {0, kMaxSleacCount},
                   {kMaxSleacCount, 2 * kMaxSleacCount + kMaxSleacCount * kMaxSleacCount}}),
    test_support::RowName());

// The result is in hundredths of a percent, so 2 of 5 is 4000, that is 40.00 %.
struct PercentRow : test_support::TNamedRow {
  TProportionCount proportion;
  std::int64_t hundredths;
};

class PercentHundredthsTest : public ::testing::TestWithParam<PercentRow> {};

TEST_P(PercentHundredthsTest, RoundsToTheNearestHundredthHalvesToEven) {
  EXPECT_EQ(PercentHundredths(GetParam().proportion), GetParam().hundredths);
}

// A denominator of 20,000 puts the value on an edge: 1 of 20,000 is half a hundredth and goes to
// 0, while 3 of 20,000 is one and a half and goes to 2.
INSTANTIATE_TEST_SUITE_P(Cases, PercentHundredthsTest,
                         ::testing::Values(PercentRow{{"Exact"}, {2, 5}, 4000},
                                           PercentRow{{"Down"}, {1, 3}, 3333},
                                           PercentRow{{"Up"}, {2, 3}, 6667},
                                           PercentRow{{"HalfToEvenDown"}, {1, 20000}, 0},
                                           PercentRow{{"HalfToEvenUp"}, {3, 20000}, 2},
                                           PercentRow{{"All"}, {7, 7}, 10000}, PercentRow{{"None"}, {0, 7}, 0}),
                         test_support::RowName());

TEST(HomogeneityTest, MatchesTwoAreasWorkedByHand) {
  // Expected 5 of 10 in each: X² = 4 × 3² / 5 = 7.2 on 1 df, p = erfc(√3.6).
  const std::vector<TProportionCount> areas{{2, 10}, {8, 10}};
  const auto test = HomogeneityTest(areas);
  // The result can be empty, so it is asserted before it is dereferenced.
  ASSERT_TRUE(test);
  EXPECT_DOUBLE_EQ(test->Statistic, 7.2);
  EXPECT_EQ(test->DegreesOfFreedom, 1);
  EXPECT_NEAR(test->PValue, 0.007290358091535644, 1e-15);
  // A p of 0.007 counts as patchy, while the 0.174 of the next test does not.
  EXPECT_TRUE(test->Patchy);
}

// An area is left out for having no cases at all, not for having none covered: {0, 5} stays, {0,
// 0} goes. Over the rest 4 of 15 are covered, so the first area expects 16/15 and adds (1/15)² /
// (4 × 4/15 × 11/15) = 1/176. Three areas remain, hence 2 degrees of freedom.
TEST(HomogeneityTest, LeavesOutAreasWithoutCases) {
  // X² = 1/176 + 441/264 + 400/220 on 2 df, where p = exp(−X²/2).
  const std::vector<TProportionCount> areas{{1, 4}, {0, 0}, {3, 6}, {0, 5}};
  const auto test = HomogeneityTest(areas);
  ASSERT_TRUE(test);
  EXPECT_DOUBLE_EQ(test->Statistic, 1.0 / 176 + 441.0 / 264 + 400.0 / 220);
  EXPECT_EQ(test->DegreesOfFreedom, 2);
  EXPECT_EQ(test->AreasLeftOut, 1);
  EXPECT_NEAR(test->PValue, 0.1742683213349693, 1e-14);
  EXPECT_FALSE(test->Patchy);
}

// When all cases or none are covered the pooled variance is 0 and each term of X² would be 0 / 0.
// Such areas agree perfectly, so the statistic has to be 0 and p exactly 1, not NaN.
TEST(HomogeneityTest, FindsAreasThatAllAgreeAlike) {
  for (const std::vector<TProportionCount>& areas :
       {std::vector<TProportionCount>{{3, 3}, {5, 5}}, std::vector<TProportionCount>{{0, 3}, {0, 5}}}) {
    const auto test = HomogeneityTest(areas);
    ASSERT_TRUE(test);
    EXPECT_EQ(test->Statistic, 0);
    EXPECT_EQ(test->PValue, 1);
    EXPECT_FALSE(test->Patchy);
  }
}

// With the empty area left out one remains, which has nothing to be compared with and no degree of
// freedom, so the result is empty.
TEST(HomogeneityTest, NeedsTwoAreasWithCases) {
  const std::vector<TProportionCount> areas{{1, 4}, {0, 0}};
  EXPECT_FALSE(HomogeneityTest(areas));
}

}  // namespace
}  // namespace lqas

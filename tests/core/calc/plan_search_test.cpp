// SPDX-License-Identifier: MIT
#include "calc/plan_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "reference/literal_plan_search.h"
#include "tests/support/named_rows.h"

namespace lqas {

// Tests the binomial plan search, which lists the pairs n and d whose two rounded risks stay
// within their limits. Several tests look up single plans with FindPlan and compare the percents;
// others check properties of the whole list, such as its order, or the progress callback. The last
// suite compares complete lists with a separate literal search. PrintTo stands directly in lqas,
// where GoogleTest's argument-dependent lookup can find it, so that a failing case shows its
// criteria in readable form.
void PrintTo(const TPlanCriteria& c, std::ostream* os) {
  *os << c.LowerStandard << "/" << c.UpperStandard << " errors " << c.UpperErrorLimit << "/"
      << c.LowerErrorLimit;
}

namespace {

// Returns a pointer into the caller's list, or null if the pair is not listed. The list must
// outlive the pointer, so a temporary must not be passed when the result is kept.
const TSamplingPlan* FindPlan(const TSamplingPlans& plans, std::int32_t n, std::int32_t d) {
  const auto it = std::find_if(plans.begin(), plans.end(), [&](const TSamplingPlan& p) {
    return p.SampleSize == n && p.DecisionRule == d;
  });
  return it == plans.end() ? nullptr : &*it;
}

TEST(FindSamplingPlans, ListsPlans25And26ButNot27AtLowerErrorTwo) {
  const TSamplingPlans plans = FindSamplingPlans(
      TPlanCriteria{.LowerStandard = 6.3f, .UpperStandard = 30, .UpperErrorLimit = 10, .LowerErrorLimit = 2});
  ASSERT_NE(FindPlan(plans, 25, 4), nullptr);
  // The fields are n, d, upper risk and lower risk. At d = 4 a larger sample lowers the upper
  // risk, from 9 to 7 for n = 26, and raises the lower one.
  EXPECT_EQ(*FindPlan(plans, 25, 4), (TSamplingPlan{25, 4, 9, 2}));
  EXPECT_EQ(*FindPlan(plans, 26, 4), (TSamplingPlan{26, 4, 7, 2}));
  // At n = 27 the lower risk reaches 3 %, as the next test shows, which is over the limit of 2
  // here.
  EXPECT_EQ(FindPlan(plans, 27, 4), nullptr);
}

TEST(FindSamplingPlans, AcceptsARiskThatRoundsToExactlyTheLimit) {
  const TSamplingPlans plans = FindSamplingPlans(
      TPlanCriteria{.LowerStandard = 6.3f, .UpperStandard = 30, .UpperErrorLimit = 10, .LowerErrorLimit = 3});
  ASSERT_NE(FindPlan(plans, 27, 4), nullptr);
  EXPECT_EQ(*FindPlan(plans, 27, 4), (TSamplingPlan{27, 4, 6, 3}));
  EXPECT_EQ(*FindPlan(plans, 28, 4), (TSamplingPlan{28, 4, 5, 3}));
}

TEST(FindSamplingPlans, FindsNothingForEqualStandardsAtAnyErrorLevels) {
  // At equal standards the risks P(X > d) and P(X ≤ d) add up to 1, so one of them is at least a
  // half, far above 20 %.
  for (std::int32_t level = 1; level <= 20; ++level)
    EXPECT_TRUE(FindSamplingPlans(TPlanCriteria{.LowerStandard = 40,
                                                .UpperStandard = 40,
                                                .UpperErrorLimit = level,
                                                .LowerErrorLimit = level})
                    .empty())
        << level;
}

TEST(FindSamplingPlans, ReportsProgressNinetyTimesEvenWhenNothingIsFound) {
  for (const TPlanCriteria& criteria :
       {TPlanCriteria{.LowerStandard = 40, .UpperStandard = 40, .UpperErrorLimit = 10, .LowerErrorLimit = 10},
        TPlanCriteria{
            .LowerStandard = 0, .UpperStandard = 99, .UpperErrorLimit = 20, .LowerErrorLimit = 20}}) {
    int calls = 0;
    // The plans are discarded, as the count of calls is what matters. It must be the same for
    // criteria that no plan can meet and for standards as far apart as 0 and 99.
    FindSamplingPlans(criteria, [&] { ++calls; });
    EXPECT_EQ(calls, 90);
  }
}

TEST(FindSamplingPlans, GivesEveryPlanALowerRiskOfZeroAtALowerStandardOfZero) {
  const TSamplingPlans plans = FindSamplingPlans(
      TPlanCriteria{.LowerStandard = 0, .UpperStandard = 50, .UpperErrorLimit = 10, .LowerErrorLimit = 10});
  // An empty list would pass the loop below without testing anything.
  ASSERT_FALSE(plans.empty());
  // At 0 % no sampled case is positive, so X is 0 and cannot exceed any d from 0 up.
  for (const TSamplingPlan& plan : plans)
    EXPECT_EQ(plan.LowerRisk, 0) << plan.SampleSize << "," << plan.DecisionRule;
}

TEST(FindSamplingPlans, OrdersByNThenDAndListsSeveralDForOneN) {
  const TSamplingPlans plans = FindSamplingPlans(
      TPlanCriteria{.LowerStandard = 6.3f, .UpperStandard = 30, .UpperErrorLimit = 10, .LowerErrorLimit = 3});
  EXPECT_TRUE(std::is_sorted(plans.begin(), plans.end(), [](const TSamplingPlan& a, const TSamplingPlan& b) {
    return std::pair(a.SampleSize, a.DecisionRule) < std::pair(b.SampleSize, b.DecisionRule);
  }));
  // Two rules for n = 29 show that the search goes on after the first d that fits.
  EXPECT_NE(FindPlan(plans, 29, 4), nullptr);
  EXPECT_NE(FindPlan(plans, 29, 5), nullptr);
}

struct OneTightLimitRow : test_support::TNamedRow {
  std::int32_t upperLimit;
  std::int32_t lowerLimit;
};

class OneTightLimit : public testing::TestWithParam<OneTightLimitRow> {};

// With 1 % on one side and 20 % on the other, every listed risk on the
// tight side obeys 1 %, and some risks on the wide side use more: a search
// that swapped the limits would break one of the two.
TEST_P(OneTightLimit, TestsEachRiskAgainstItsOwnLimit) {
  const OneTightLimitRow& row = GetParam();
  const TSamplingPlans plans = FindSamplingPlans({.LowerStandard = 10,
                                                  .UpperStandard = 40,
                                                  .UpperErrorLimit = row.upperLimit,
                                                  .LowerErrorLimit = row.lowerLimit});
  // Needed because all_of holds for an empty list.
  ASSERT_FALSE(plans.empty());
  EXPECT_TRUE(std::all_of(plans.begin(), plans.end(), [&](const auto& p) {
    return p.UpperRisk <= row.upperLimit && p.LowerRisk <= row.lowerLimit;
  }));
  // Each comparison works both ways. With limits 20 and 1, some upper risk must exceed 1 % and no
  // lower risk may; the other row reverses this.
  EXPECT_TRUE(std::any_of(plans.begin(), plans.end(), [](const auto& p) { return p.UpperRisk > 1; }) ==
              (row.upperLimit > 1));
  EXPECT_TRUE(std::any_of(plans.begin(), plans.end(), [](const auto& p) { return p.LowerRisk > 1; }) ==
              (row.lowerLimit > 1));
}

INSTANTIATE_TEST_SUITE_P(Sides, OneTightLimit,
                         testing::Values(OneTightLimitRow{"tight_lower_limit", 20, 1},
                                         OneTightLimitRow{"tight_upper_limit", 1, 20}),
                         test_support::RowName());

class SearchMatchesTheLiteralSearch : public testing::TestWithParam<TPlanCriteria> {};

TEST_P(SearchMatchesTheLiteralSearch, PlanForPlan) {
  // Equality covers the order of the plans as well as their risks.
  EXPECT_EQ(FindSamplingPlans(GetParam()), reference::LiteralFindSamplingPlans(GetParam()));
}

// The criteria include 95 against 95, where both searches must agree on an empty list. Without a
// name generator GoogleTest numbers these cases.
INSTANTIATE_TEST_SUITE_P(
    Criteria, SearchMatchesTheLiteralSearch,
    testing::Values(
        TPlanCriteria{.LowerStandard = 0, .UpperStandard = 99, .UpperErrorLimit = 20, .LowerErrorLimit = 20},
        TPlanCriteria{
            .LowerStandard = 6.3f, .UpperStandard = 30, .UpperErrorLimit = 10, .LowerErrorLimit = 3},
        TPlanCriteria{.LowerStandard = 50, .UpperStandard = 80, .UpperErrorLimit = 10, .LowerErrorLimit = 10},
        TPlanCriteria{
            .LowerStandard = 95, .UpperStandard = 95, .UpperErrorLimit = 20, .LowerErrorLimit = 20}));

}  // namespace
}  // namespace lqas

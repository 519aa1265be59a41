/*
 * Checks which sampling plans the search lists, in what order, and how often it reports progress.
 * Some tests pin single plans on either side of an error limit, others state rules that must hold
 * for a whole list, and the parameterised test compares complete results with a separate literal
 * search. Criteria() builds the input and FindPlan() picks a plan out of the result by its n and
 * d.
 */
#include "calc/plan_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/reference/literal_plan_search.h"

namespace lqas {

// Stays outside the unnamed namespace: argument-dependent lookup for TPlanCriteria searches lqas
// itself, and GoogleTest would not find the function otherwise.
void PrintTo(const TPlanCriteria& c, std::ostream* os) {
  *os << c.LowerStandard << "/" << c.UpperStandard << " errors " << c.UpperErrorLimit << "/"
      << c.LowerErrorLimit;
}

namespace {

// Fills the fields by position, upper error before lower error. Both are plain integers, so
// swapped arguments would compile unnoticed.
TPlanCriteria Criteria(float lower, float upper, std::int32_t upperError, std::int32_t lowerError) {
  return {lower, upper, "", "", upperError, lowerError};
}

// The pointer refers into the given list and is valid only while that list lives unchanged; null
// means the plan isn't listed.
const TSamplingPlan* FindPlan(const TSamplingPlans& plans, std::int32_t n, std::int32_t d) {
  const auto it = std::find_if(plans.begin(), plans.end(), [&](const TSamplingPlan& p) {
    return p.SampleSize == n && p.DecisionRule == d;
  });
  return it == plans.end() ? nullptr : &*it;
}

TEST(FindSamplingPlans, ListsPlans25And26ButNot27AtLowerErrorTwo) {
  const TSamplingPlans plans = FindSamplingPlans(Criteria(6.3f, 30, 10, 2));
  ASSERT_NE(FindPlan(plans, 25, 4), nullptr);
  EXPECT_EQ(*FindPlan(plans, 25, 4), (TSamplingPlan{25, 4, 9, 2}));
  EXPECT_EQ(*FindPlan(plans, 26, 4), (TSamplingPlan{26, 4, 7, 2}));
  EXPECT_EQ(FindPlan(plans, 27, 4), nullptr);
}

// The limit is inclusive. Plan 27, 4 has a lower risk of 3, so it is listed at limit 3 here and
// missing at limit 2 in the test above.
TEST(FindSamplingPlans, AcceptsARiskThatRoundsToExactlyTheLimit) {
  const TSamplingPlans plans = FindSamplingPlans(Criteria(6.3f, 30, 10, 3));
  ASSERT_NE(FindPlan(plans, 27, 4), nullptr);
  EXPECT_EQ(*FindPlan(plans, 27, 4), (TSamplingPlan{27, 4, 6, 3}));
  EXPECT_EQ(*FindPlan(plans, 28, 4), (TSamplingPlan{28, 4, 5, 3}));
}

TEST(FindSamplingPlans, FindsNothingForEqualStandardsAtAnyErrorLevels) {
  for (std::int32_t level = 1; level <= 20; ++level)
    EXPECT_TRUE(FindSamplingPlans(Criteria(40, 40, level, level)).empty()) << level;
}

TEST(FindSamplingPlans, ReportsProgressNinetyTimesEvenWhenNothingIsFound) {
  for (const TPlanCriteria& criteria : {Criteria(40, 40, 10, 10), Criteria(0, 99, 20, 20)}) {
    int calls = 0;
    FindSamplingPlans(criteria, [&] { ++calls; });
    // Ninety is the number of sample sizes from 10 to 99.
    EXPECT_EQ(calls, 90);
  }
}

TEST(FindSamplingPlans, GivesEveryPlanALowerRiskOfZeroAtALowerStandardOfZero) {
  const TSamplingPlans plans = FindSamplingPlans(Criteria(0, 50, 10, 10));
  // Keeps the loop below from passing on an empty list.
  ASSERT_FALSE(plans.empty());
  for (const TSamplingPlan& plan : plans)
    EXPECT_EQ(plan.LowerRisk, 0) << plan.SampleSize << "," << plan.DecisionRule;
}

TEST(FindSamplingPlans, OrdersByNThenDAndListsSeveralDForOneN) {
  const TSamplingPlans plans = FindSamplingPlans(Criteria(6.3f, 30, 10, 3));
  EXPECT_TRUE(std::is_sorted(plans.begin(), plans.end(), [](const TSamplingPlan& a, const TSamplingPlan& b) {
    return std::pair(a.SampleSize, a.DecisionRule) < std::pair(b.SampleSize, b.DecisionRule);
  }));
  EXPECT_NE(FindPlan(plans, 29, 4), nullptr);
  EXPECT_NE(FindPlan(plans, 29, 5), nullptr);
}

TEST(FindSamplingPlans, TestsEachRiskAgainstItsOwnLimit) {
  // Tight on the lower side only: every listed lower risk obeys 1 %, and
  // some upper risks use the wide 20 %.
  const TSamplingPlans plans = FindSamplingPlans(Criteria(10, 40, 20, 1));
  ASSERT_FALSE(plans.empty());
  EXPECT_TRUE(std::all_of(plans.begin(), plans.end(), [](const auto& p) { return p.LowerRisk <= 1; }));
  // Shows that the upper risk isn't held to the lower side's 1 %; with the two limits swapped,
  // this check would fail.
  EXPECT_TRUE(std::any_of(plans.begin(), plans.end(), [](const auto& p) { return p.UpperRisk > 1; }));
}

class SearchMatchesTheLiteralSearch : public testing::TestWithParam<TPlanCriteria> {};

TEST_P(SearchMatchesTheLiteralSearch, PlanForPlan) {
  // Compares order and risks too, not just which plans are listed.
  EXPECT_EQ(FindSamplingPlans(GetParam()), reference::LiteralFindSamplingPlans(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Criteria, SearchMatchesTheLiteralSearch,
                         testing::Values(Criteria(0, 99, 20, 20), Criteria(6.3f, 30, 10, 3),
                                         Criteria(50, 80, 10, 10), Criteria(95, 95, 20, 20)));

}  // namespace
}  // namespace lqas

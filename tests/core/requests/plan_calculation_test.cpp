// SPDX-License-Identifier: MIT
#include "requests/plan_calculation.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/plan_search.h"
#include "report/plan_report.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Runs the plan calculation from typed standards to plans and report, and checks that its parts
// agree with each other. The plans must equal a direct search with the criteria the calculation
// returns, and the report must equal the formatter's text for them. The variant without a report
// must match in all but the report. Hooks run once the inputs are accepted, and not at all when
// they are refused.
TEST(CalculatePlans, ReturnsThePlansAndTheirReportForAcceptedInputs) {
  const TPlanCalculationResult result = CalculatePlans(
      {.LowerStandard = "6.3", .UpperStandard = "30", .UpperErrorLevel = 10, .LowerErrorLevel = 3});
  ASSERT_TRUE(std::holds_alternative<TPlanCalculation>(result));
  const auto& calculation = std::get<TPlanCalculation>(result);
  EXPECT_EQ(calculation.Criteria.LowerText, "6.3");
  EXPECT_EQ(calculation.Criteria.UpperErrorLimit, 10);
  EXPECT_EQ(calculation.Criteria.LowerErrorLimit, 3);
  EXPECT_EQ(calculation.Plans, FindSamplingPlans(calculation.Criteria));
  EXPECT_EQ(calculation.Report, FormatPlanReport(calculation.Criteria, calculation.Plans));
}

struct WithoutReportRow {
  const char* name;
  const char* lower;
  const char* upper;
  // No value means an infinite population.
  std::optional<std::int64_t> population;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the row's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const WithoutReportRow& row, std::ostream* os) { *os << row.name; }

class WithoutReport : public testing::TestWithParam<WithoutReportRow> {};

// Both calls get the same fields and population, with the upper error level left at its default.
// The full report is also checked not to be empty, since otherwise two empty reports would pass
// unnoticed.
TEST_P(WithoutReport, GivesTheSamePlansAndNoReport) {
  const WithoutReportRow& row = GetParam();
  const TPlanFields fields{.LowerStandard = row.lower, .UpperStandard = row.upper, .LowerErrorLevel = 5};
  const auto full = std::get<TPlanCalculation>(CalculatePlans(fields, row.population));
  const auto bare = std::get<TPlanCalculation>(CalculatePlansWithoutReport(fields, row.population));
  EXPECT_EQ(bare.Plans, full.Plans);
  EXPECT_EQ(bare.Criteria.LowerText, full.Criteria.LowerText);
  EXPECT_EQ(bare.PopulationSize, full.PopulationSize);
  EXPECT_FALSE(full.Report.empty());
  EXPECT_TRUE(bare.Report.empty());
}

// The no_plan row, with standards one point apart, shows that a report is written even for a
// search named as finding nothing.
INSTANTIATE_TEST_SUITE_P(Cases, WithoutReport,
                         testing::Values(WithoutReportRow{"infinite", "6.3", "30", std::nullopt},
                                         WithoutReportRow{"finite", "30", "80", 80},
                                         WithoutReportRow{"no_plan", "49", "50", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalculatePlansWithoutReport, RefusesAsCalculatePlansDoes) {
  const TPlanCalculationResult result =
      CalculatePlansWithoutReport({.LowerStandard = "60", .UpperStandard = "50"});
  ASSERT_NE(FieldFaultOf(result), nullptr);
  EXPECT_EQ(FieldFaultOf(result)->Reason, TReason::UpperBelowLower);
}

// Equal standards are accepted, as only an upper one below the lower is refused. Both hooks add to
// one string, so a single comparison checks their order and their number: one a, then ninety p.
TEST(CalculatePlans, RunsTheAcceptedHookOnceBeforeTheNinetyProgressCalls) {
  std::string calls;
  CalculatePlans({.LowerStandard = "40", .UpperStandard = "40"},
                 {.OnAccepted = [&] { calls += 'a'; }, .OnProgress = [&] { calls += 'p'; }});
  EXPECT_EQ(calls, "a" + std::string(90, 'p'));
}

struct RefusedRow : test_support::TNamedRow {
  const char* lower;
  const char* upper;
  // Holds the whole result, so the kind of answer and the exact wording of the fault can both be
  // compared.
  TPlanCalculationResult expected;
};

class RefusedInputs : public testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedInputs, ComeBackAsTheReadersAnswerWithNoHookRun) {
  const RefusedRow& row = GetParam();
  bool hooked = false;
  const TPlanCalculationResult result =
      CalculatePlans({.LowerStandard = row.lower, .UpperStandard = row.upper},
                     {.OnAccepted = [&] { hooked = true; }, .OnProgress = [&] { hooked = true; }});
  // The kind of answer is compared first, because the fault itself is looked at only when there is
  // one.
  EXPECT_EQ(result.index(), row.expected.index());
  if (const TFieldFault* fault = FieldFaultOf(result)) {
    EXPECT_EQ(*fault, *FieldFaultOf(row.expected));
  }
  EXPECT_FALSE(hooked);
}

// 1e39 is beyond the largest single-precision float, about 3.4e38. It is also above the upper
// standard of 50, yet the overflow at the lower standard is what gets reported, so reading a value
// comes before comparing the two.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInputs,
    testing::Values(RefusedRow{"upper_below_lower", "60", "50",
                               TRequestFault{TFieldFault{TInputField::UpperStandard, TReason::UpperBelowLower,
                                                         "Upper level may not be less than lower level."}}},
                    RefusedRow{"overflow", "1e39", "50",
                               TRequestFault{TFieldFault{TInputField::LowerStandard, TReason::Overflow,
                                                         "Floating point overflow."}}}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "requests/request_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lqas {
namespace {

// Runs rows of requests through CheckPlanRequest, CheckOcRequest, CheckRuleGridRequest and
// CheckClassificationRequest, and compares the optional fault that comes back with the one the row
// expects. An expected value of nullopt means the request must be accepted. The four suites share
// CheckRow, RowName and ExpectFault, and gtest hands a row to the suite's test body through
// GetParam. A separate test at the end pins the spelling of some field and reason names. The rows
// change no shared state, so they can run alone or in any order.
struct TExpectedFault {
  // When two fields conflict, the rows settle which one is blamed: the upper standard for a
  // reversed pair, d when it exceeds n, and the population when n exceeds it.
  TInputField Field;
  TReason Reason;
  const char* Message;
};

// Compares presence first, then the contents. The helper has to return void because ASSERT_EQ
// leaves it with a plain return, and that ends this function but not the calling test. On a
// mismatch the output shows the message of the unexpected fault, or "no fault" when one was
// expected and none came.
void ExpectFault(const std::optional<TFieldFault>& fault, const std::optional<TExpectedFault>& expected) {
  ASSERT_EQ(fault.has_value(), expected.has_value()) << (fault ? fault->Message : "no fault");
  // Past the ASSERT both are empty or both are set, so this one test also covers the dereferences
  // of expected below.
  if (!fault) return;
  // Comparing names makes a failure print readable words instead of enum values. Both sides pass
  // through the same function, so a changed spelling goes unnoticed here; the ReasonName test at
  // the end catches it for the names it lists.
  EXPECT_EQ(FieldName(fault->Field), FieldName(expected->Field));
  EXPECT_EQ(ReasonName(fault->Reason), ReasonName(expected->Reason));
  EXPECT_EQ(fault->Message, expected->Message);
}

// The bound is 1 where the request has no sample size for the population to hold, as in the plan
// and classification rows.
constexpr const char* kPopulationFromOne = "The population size must be a whole number from 1 to 10,000,000.";
// The lower bound follows the request's largest n. The rows that use this text have n = 30, either
// set in the row or as the grid's default largest size, so a row with another n needs another
// text.
constexpr const char* kPopulationFromThirty =
    "The population size must be a whole number from 30 to 10,000,000.";
// Both error levels share this text, so the expected field is what tells the upper from the lower.
constexpr const char* kErrorLevel = "The error level must be a whole number from 1 to 20.";

// One case for a suite, kept an aggregate so that rows can be written with braces and designated
// initialisers. Members of the request that a row leaves out keep their defaults.
template <class Request>
struct CheckRow {
  // Ends up in the gtest name, as in Rows/PlanChecks.NameTheFieldTheReasonAndTheMessage/accepted.
  // It must therefore be unique within its suite and hold letters, digits and underscores, with no
  // spaces or hyphens.
  const char* name;
  Request request;
  std::optional<TExpectedFault> expected;
};

// Passed as the last argument of INSTANTIATE_TEST_SUITE_P, with the request type spelled out.
// Without it gtest would number the rows, and inserting one would rename those after it.
template <class Request>
std::string RowName(const testing::TestParamInfo<CheckRow<Request>>& info) {
  return info.param.name;
}

// The plan search: the window's own messages first, in its order, then
// what only the other front ends can get wrong.
struct TPlanRequest {
  TPlanFields Fields;
  // Held beside the fields because CheckPlanRequest takes it as a second argument. nullopt means
  // no population, which is not the same as 0: a 0 is refused as out of range. Its presence also
  // decides how the two standards are compared.
  std::optional<std::int64_t> Population{};
};
using PlanRow = CheckRow<TPlanRequest>;
// gtest finds this overload through the row's namespace and uses it to describe the parameter.
// Without it, gtest would fall back to dumping the bytes of the row.
void PrintTo(const PlanRow& row, std::ostream* os) { *os << row.name; }
// The fixture holds no state; it ties the row type to the suite so that GetParam returns a
// PlanRow.
class PlanChecks : public testing::TestWithParam<PlanRow> {};

TEST_P(PlanChecks, NameTheFieldTheReasonAndTheMessage) {
  ExpectFault(CheckPlanRequest(GetParam().request.Fields, GetParam().request.Population),
              GetParam().expected);
}

// A refused row breaks one rule and keeps its other values acceptable, so the expected fault
// cannot be mistaken for another. 1e39 overflows because the largest Single is about 3.4e38. Error
// levels 0 and 21 lie just outside 1 to 20, and 10,000,001 is one above the largest population.
// 49.99999999 is 0.00000001 below 50, while Singles just below 50 are about 0.000004 apart, so it
// rounds to 50 and the pair counts as equal until a population makes the exact texts matter.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlanChecks,
    testing::Values(
        PlanRow{"accepted", {{.LowerStandard = "50", .UpperStandard = "80"}, 1000}, std::nullopt},
        PlanRow{"lower_not_a_number",
                {{.LowerStandard = "abc", .UpperStandard = "80"}},
                TExpectedFault{TInputField::LowerStandard, TReason::NotANumber,
                               "You must specify a number (%) for the lower level."}},
        PlanRow{"upper_overflows",
                {{.LowerStandard = "50", .UpperStandard = "1e39"}},
                TExpectedFault{TInputField::UpperStandard, TReason::Overflow, "Floating point overflow."}},
        PlanRow{"upper_below_lower",
                {{.LowerStandard = "60", .UpperStandard = "50"}},
                TExpectedFault{TInputField::UpperStandard, TReason::UpperBelowLower,
                               "Upper level may not be less than lower level."}},
        PlanRow{"upper_above_99",
                {{.LowerStandard = "60", .UpperStandard = "99.5"}},
                TExpectedFault{TInputField::UpperStandard, TReason::UpperAboveMaximum,
                               "Upper level may not exceed 99.0%."}},
        PlanRow{"lower_below_zero",
                {{.LowerStandard = "-1", .UpperStandard = "50"}},
                TExpectedFault{TInputField::LowerStandard, TReason::LowerBelowZero,
                               "You cannot enter percentages below zero"}},
        // Without a population the search compares the Singles, equal here;
        // with one the counts come from the texts, which put upper below.
        PlanRow{"equal_singles_searched_without_a_population",
                {{.LowerStandard = "50", .UpperStandard = "49.99999999"}},
                std::nullopt},
        PlanRow{"exact_upper_below_lower_in_a_population",
                {{.LowerStandard = "50", .UpperStandard = "49.99999999"}, 10},
                TExpectedFault{TInputField::UpperStandard, TReason::UpperBelowLower,
                               "Upper level may not be less than lower level."}},
        PlanRow{"upper_error_level_zero",
                {{.LowerStandard = "50", .UpperStandard = "80", .UpperErrorLevel = 0}},
                TExpectedFault{TInputField::UpperErrorLevel, TReason::ErrorLevelOutOfRange, kErrorLevel}},
        PlanRow{"lower_error_level_above_20",
                {{.LowerStandard = "50", .UpperStandard = "80", .LowerErrorLevel = 21}},
                TExpectedFault{TInputField::LowerErrorLevel, TReason::ErrorLevelOutOfRange, kErrorLevel}},
        PlanRow{"population_zero",
                {{.LowerStandard = "50", .UpperStandard = "80"}, 0},
                TExpectedFault{TInputField::Population, TReason::PopulationOutOfRange, kPopulationFromOne}},
        PlanRow{"population_above_ten_million",
                {{.LowerStandard = "50", .UpperStandard = "80"}, 10'000'001},
                TExpectedFault{TInputField::Population, TReason::PopulationOutOfRange, kPopulationFromOne}}),
    RowName<TPlanRequest>);

using OcRow = CheckRow<TOcRequest>;
void PrintTo(const OcRow& row, std::ostream* os) { *os << row.name; }
class OcChecks : public testing::TestWithParam<OcRow> {};

// The request goes in whole, since here the population is one of its members and not a separate
// argument.
TEST_P(OcChecks, NameTheFieldTheReasonAndTheMessage) {
  ExpectFault(CheckOcRequest(GetParam().request), GetParam().expected);
}

// The accepted row sits on two limits at once: with n, d and the population all 30, it shows that
// d may equal n and n may equal the population. One step further, d = 31 or a population of 29, is
// refused. Some rows also fix the order of the checks. A population of 0 is below n = 30 too, yet
// the expected reason is the range. A lower standard of 1e39 is also above the upper 50, yet the
// overflow is expected. The standards may be left out altogether, as the accepted row does.
INSTANTIATE_TEST_SUITE_P(
    Rows, OcChecks,
    testing::Values(
        OcRow{"accepted", {.SampleSize = 30, .DecisionRule = 30, .PopulationSize = 30}, std::nullopt},
        OcRow{"n_zero",
              {.SampleSize = 0},
              TExpectedFault{TInputField::SampleSize, TReason::SampleSizeOutOfRange,
                             "The sample size must be a whole number from 1 to 99."}},
        OcRow{"n_above_99",
              {.SampleSize = 100},
              TExpectedFault{TInputField::SampleSize, TReason::SampleSizeOutOfRange,
                             "The sample size must be a whole number from 1 to 99."}},
        OcRow{"d_negative",
              {.SampleSize = 19, .DecisionRule = -1},
              TExpectedFault{TInputField::DecisionRule, TReason::DecisionRuleOutOfRange,
                             "The decision rule d may not be below 0."}},
        OcRow{"d_above_n",
              {.SampleSize = 30, .DecisionRule = 31},
              TExpectedFault{TInputField::DecisionRule, TReason::DecisionRuleAboveSampleSize,
                             "The decision rule d may not exceed the sample size n."}},
        // A step of 0 would never reach 100 %.
        OcRow{"step_zero",
              {.SampleSize = 19, .DecisionRule = 12, .StepHundredths = 0},
              TExpectedFault{TInputField::Step, TReason::StepOutOfRange,
                             "The step must be from 0.01 to 100 %."}},
        OcRow{"population_below_n",
              {.SampleSize = 30, .DecisionRule = 20, .PopulationSize = 29},
              TExpectedFault{TInputField::Population, TReason::SampleSizeAbovePopulation,
                             kPopulationFromThirty}},
        OcRow{"population_zero",
              {.SampleSize = 30, .DecisionRule = 20, .PopulationSize = 0},
              TExpectedFault{TInputField::Population, TReason::PopulationOutOfRange, kPopulationFromThirty}},
        OcRow{"standards_refused",
              {.SampleSize = 19, .DecisionRule = 12, .LowerStandard = "80", .UpperStandard = "50"},
              TExpectedFault{TInputField::UpperStandard, TReason::UpperBelowLower,
                             "Upper level may not be less than lower level."}},
        OcRow{"equal_singles_without_a_population",
              {.SampleSize = 2, .DecisionRule = 1, .LowerStandard = "50", .UpperStandard = "49.99999999"},
              std::nullopt},
        OcRow{"exact_upper_below_lower_in_a_population",
              {.SampleSize = 2,
               .DecisionRule = 1,
               .PopulationSize = 10,
               .LowerStandard = "50",
               .UpperStandard = "49.99999999"},
              TExpectedFault{TInputField::UpperStandard, TReason::UpperBelowLower,
                             "Upper level may not be less than lower level."}},
        OcRow{"lower_standard_overflows",
              {.SampleSize = 19, .DecisionRule = 12, .LowerStandard = "1e39", .UpperStandard = "50"},
              TExpectedFault{TInputField::LowerStandard, TReason::Overflow, "Floating point overflow."}}),
    RowName<TOcRequest>);

using GridRow = CheckRow<TRuleTableRequest>;
void PrintTo(const GridRow& row, std::ostream* os) { *os << row.name; }
class RuleGridChecks : public testing::TestWithParam<GridRow> {};

// Targets, step and gap are whole hundredths of a percent in this request: 9900 is 99 %, so 9901
// is the smallest value above the limit, and a gap of -1 is -0.01 %. Rows that set one member lean
// on the defaults for the rest. A population of 29 is refused because the default largest n is 30,
// so changing that default would also change this row's message.
TEST_P(RuleGridChecks, NameTheFieldTheReasonAndTheMessage) {
  ExpectFault(CheckRuleGridRequest(GetParam().request), GetParam().expected);
}

// 1 % to 99 % by 0.99 is exactly 100 targets; by 0.98, 101.
INSTANTIATE_TEST_SUITE_P(
    Rows, RuleGridChecks,
    testing::Values(
        GridRow{"defaults", {}, std::nullopt},
        GridRow{
            "a_hundred_targets", {.FirstTarget = 100, .LastTarget = 9900, .TargetStep = 99}, std::nullopt},
        GridRow{"first_n_zero",
                {.FirstSampleSize = 0},
                TExpectedFault{TInputField::FirstSampleSize, TReason::SampleSizeOutOfRange,
                               "The sample size must be a whole number from 1 to 99."}},
        GridRow{"sizes_reversed",
                {.FirstSampleSize = 40, .LastSampleSize = 30},
                TExpectedFault{TInputField::LastSampleSize, TReason::SampleSizesReversed,
                               "The largest sample size may not be below the smallest."}},
        GridRow{"target_zero",
                {.FirstTarget = 0},
                TExpectedFault{TInputField::FirstTarget, TReason::TargetOutOfRange,
                               "A target must be above 0 and at most 99 %."}},
        GridRow{"target_above_99",
                {.LastTarget = 9901},
                TExpectedFault{TInputField::LastTarget, TReason::TargetOutOfRange,
                               "A target must be above 0 and at most 99 %."}},
        GridRow{"targets_reversed",
                {.FirstTarget = 5000, .LastTarget = 4000},
                TExpectedFault{TInputField::LastTarget, TReason::TargetsReversed,
                               "The last target may not be below the first."}},
        // The grid would loop for ever on a step of 0.
        GridRow{"step_zero",
                {.TargetStep = 0},
                TExpectedFault{TInputField::TargetStep, TReason::StepOutOfRange,
                               "The target step must be at least 0.01 %."}},
        GridRow{"too_many_targets",
                {.FirstTarget = 100, .LastTarget = 9900, .TargetStep = 98},
                TExpectedFault{TInputField::TargetStep, TReason::TooManyTargets,
                               "At most 100 targets fit the grid: choose a larger step."}},
        GridRow{"gap_negative",
                {.Gap = -1},
                TExpectedFault{TInputField::Gap, TReason::GapOutOfRange, "The gap must be from 0 to 100 %."}},
        GridRow{"error_level_zero",
                {.LowerErrorLevel = 0},
                TExpectedFault{TInputField::LowerErrorLevel, TReason::ErrorLevelOutOfRange, kErrorLevel}},
        GridRow{"population_below_the_largest_n",
                {.PopulationSize = 29},
                TExpectedFault{TInputField::Population, TReason::SampleSizeAbovePopulation,
                               kPopulationFromThirty}}),
    RowName<TRuleTableRequest>);

using ClassificationRow = CheckRow<TClassificationRequest>;
void PrintTo(const ClassificationRow& row, std::ostream* os) { *os << row.name; }
class ClassificationChecks : public testing::TestWithParam<ClassificationRow> {};

// The standards sit in a nested member of the request, but their faults are expected with the same
// fields, reasons and messages as in the plan search.
TEST_P(ClassificationChecks, NameTheFieldTheReasonAndTheMessage) {
  ExpectFault(CheckClassificationRequest(GetParam().request), GetParam().expected);
}

// The standards 50 and 49.99999999 without a population are refused here, while the plan search
// accepts the same pair. The two checks therefore cannot share one comparison of the standards. A
// default population of 0 is refused with the text that starts at 1, as no sample size is part of
// this request.
INSTANTIATE_TEST_SUITE_P(
    Rows, ClassificationChecks,
    testing::Values(
        ClassificationRow{
            "accepted", {.Standards = {.LowerStandard = "50", .UpperStandard = "80"}}, std::nullopt},
        ClassificationRow{"standards_refused",
                          {.Standards = {.LowerStandard = "", .UpperStandard = "80"}},
                          TExpectedFault{TInputField::LowerStandard, TReason::NotANumber,
                                         "You must specify a number (%) for the lower level."}},
        // The thresholds and the rules' exact sums come from the texts,
        // with or without a population.
        ClassificationRow{"exact_upper_below_lower",
                          {.Standards = {.LowerStandard = "50", .UpperStandard = "49.99999999"}},
                          TExpectedFault{TInputField::UpperStandard, TReason::UpperBelowLower,
                                         "Upper level may not be less than lower level."}},
        ClassificationRow{
            "exact_upper_below_lower_in_a_population",
            {.Standards = {.LowerStandard = "50", .UpperStandard = "49.99999999"}, .DefaultPopulation = 10},
            TExpectedFault{TInputField::UpperStandard, TReason::UpperBelowLower,
                           "Upper level may not be less than lower level."}},
        ClassificationRow{
            "default_population_zero",
            {.Standards = {.LowerStandard = "50", .UpperStandard = "80"}, .DefaultPopulation = 0},
            TExpectedFault{TInputField::Population, TReason::PopulationOutOfRange, kPopulationFromOne}}),
    RowName<TClassificationRequest>);

// Translations key on these names: a change here breaks them.
TEST(ReasonName, IsStable) {
  // Written as literals, so that a changed spelling fails here even though the suites above, which
  // call ReasonName on both sides, would still pass.
  EXPECT_EQ(ReasonName(TReason::UpperBelowLower), "upper-below-lower");
  EXPECT_EQ(ReasonName(TReason::TooManyTargets), "too-many-targets");
  // The field names follow the same pattern of lower case words joined by hyphens.
  EXPECT_EQ(FieldName(TInputField::LowerStandard), "lower-standard");
  EXPECT_EQ(FieldName(TInputField::TargetStep), "target-step");
}

}  // namespace
}  // namespace lqas

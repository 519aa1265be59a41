// SPDX-License-Identifier: MIT
#include "requests/rule_grid_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// The form as it opens: the defaults of lqas rules.
TRuleGridText Defaults() {
  // Plain literals, apart from the shared default constants, so the fault rows below can count on
  // these numbers: the largest n of 30 and the targets from 10 to 95 by 5. The convention is not
  // set and keeps its member default.
  return {.FirstSampleSize = "12",
          .LastSampleSize = "30",
          .FirstTarget = "10",
          .LastTarget = "95",
          .TargetStep = "5",
          .Gap = "30",
          .UpperErrorLevel = "10",
          .LowerErrorLevel = "10",
          .Population = "",
          .GroupSeparator = ","};
}

// Reads the form's texts and compares them with a default-constructed request member by member, so
// that a failure names the value that moved.
TEST(RuleGridText, OfTheDefaultsIsTheDefaultRequest) {
  const auto reading = ReadRuleGridText(Defaults());
  ASSERT_TRUE(std::holds_alternative<TRuleTableRequest>(reading));
  const auto& request = std::get<TRuleTableRequest>(reading);
  const TRuleTableRequest defaults;
  EXPECT_EQ(request.FirstSampleSize, defaults.FirstSampleSize);
  EXPECT_EQ(request.LastSampleSize, defaults.LastSampleSize);
  // The form's 10 is a percentage and the request counts hundredths, so both sides are 1000 here.
  EXPECT_EQ(request.FirstTarget, defaults.FirstTarget);
  EXPECT_EQ(request.LastTarget, defaults.LastTarget);
  EXPECT_EQ(request.TargetStep, defaults.TargetStep);
  EXPECT_EQ(request.Gap, defaults.Gap);
  // No population is nullopt and not 0, because 0 counts as a size and is refused.
  EXPECT_EQ(request.PopulationSize, std::nullopt);
}

TEST(RuleGridText, ReadsDecimalsAGroupedPopulationAndTheConvention) {
  TRuleGridText text = Defaults();
  // Replaces the defaults with values that need the decimals. From 12.5 to 30 by 0.25 makes 17.5 /
  // 0.25 + 1 = 71 targets, within the limit of 100, so the request is still accepted.
  text.FirstTarget = "12.5";
  text.LastTarget = "30";
  text.TargetStep = "0.25";
  text.Gap = "22.75";
  // The comma is read as grouping because Defaults() sets the group separator to a comma.
  text.Population = "1,000";
  text.Convention = TRuleConvention::Table;
  // There is no check before std::get: if the reading were a fault, it would throw and gtest would
  // report the test as failed.
  const auto request = std::get<TRuleTableRequest>(ReadRuleGridText(text));
  // Two decimals fit whole hundredths exactly: 12.5 becomes 1250, 0.25 becomes 25 and 22.75
  // becomes 2275, with no rounding.
  EXPECT_EQ(request.FirstTarget, 1250);
  EXPECT_EQ(request.LastTarget, 3000);
  EXPECT_EQ(request.TargetStep, 25);
  EXPECT_EQ(request.Gap, 2275);
  EXPECT_EQ(request.PopulationSize, 1000);
  EXPECT_EQ(request.Convention, TRuleConvention::Table);
}

// One faulty edit of the default form and the fault it must give. The name lives in the base
// class, which is why the rows open with an inner pair of braces.
struct FaultRow : test_support::TNamedRow {
  // A plain function pointer, so the lambdas in the rows must not capture anything.
  void (*change)(TRuleGridText&);
  TInputField field;
  TReason reason;
  const char* message;
};

class RuleGridTextFaults : public testing::TestWithParam<FaultRow> {};

// Starts from a fresh valid form for every row and applies the row's edit, so the fault found can
// come from that edit alone.
TEST_P(RuleGridTextFaults, NameTheFieldTheReasonAndTheMessage) {
  TRuleGridText text = Defaults();
  GetParam().change(text);
  const auto reading = ReadRuleGridText(text);
  // A null pointer means that no field was blamed, for instance because the form was read without
  // a fault. The ASSERT stops the test before the dereference below.
  ASSERT_TRUE(FieldFaultOf(reading) != nullptr);
  const auto& fault = (*FieldFaultOf(reading));
  EXPECT_EQ(FieldName(fault.Field), FieldName(GetParam().field));
  EXPECT_EQ(ReasonName(fault.Reason), ReasonName(GetParam().reason));
  EXPECT_EQ(fault.Message, GetParam().message);
}

// The same text serves a size that cannot be read and one out of range. The reason, NotANumber or
// SampleSizeOutOfRange, tells them apart.
constexpr const char* kSampleSize = "The sample size must be a whole number from 1 to 99.";
// Targets have two texts: this one for a text that cannot be read, which mentions the decimals,
// and a shorter one for a number outside the range.
constexpr const char* kUnreadTarget =
    "A target must be a number above 0 and at most 99 %, with at most two decimals.";

// A text that cannot be read gives NotANumber, and one that reads but breaks a rule gives that
// rule's reason. A third decimal is refused, not rounded, so 10.125 and 0.001 are unreadable while
// a step of 0 reads and then fails its range. A signed gap is not read either, so -5 gives
// NotANumber and not GapOutOfRange. Setting the first size to 31 blames the last size, which stays
// at 30. A step of 0.5 from 10 to 95 makes 85 / 0.5 + 1 = 171 targets. The population's lower
// bound of 30 is the form's last size.
INSTANTIATE_TEST_SUITE_P(
    Rows, RuleGridTextFaults,
    testing::Values(FaultRow{{"first_n_not_a_number"},
                             [](TRuleGridText& t) { t.FirstSampleSize = "1a"; },
                             TInputField::FirstSampleSize,
                             TReason::NotANumber,
                             kSampleSize},
                    FaultRow{{"last_n_empty"},
                             [](TRuleGridText& t) { t.LastSampleSize = ""; },
                             TInputField::LastSampleSize,
                             TReason::NotANumber,
                             kSampleSize},
                    FaultRow{{"last_n_above_99"},
                             [](TRuleGridText& t) { t.LastSampleSize = "100"; },
                             TInputField::LastSampleSize,
                             TReason::SampleSizeOutOfRange,
                             kSampleSize},
                    FaultRow{{"sizes_reversed"},
                             [](TRuleGridText& t) { t.FirstSampleSize = "31"; },
                             TInputField::LastSampleSize,
                             TReason::SampleSizesReversed,
                             "The largest sample size may not be below the smallest."},
                    // A fault the check finds earlier comes first, even when a later
                    // field cannot be read.
                    FaultRow{{"an_earlier_range_fault_first"},
                             [](TRuleGridText& t) {
                               // This text reads as a number and fails its range, while the gap
                               // set next cannot be read at all. Reading every field before
                               // checking any would report the gap, so reading and checking have
                               // to go together in field order.
                               t.FirstSampleSize = "0";
                               t.Gap = "abc";
                             },
                             TInputField::FirstSampleSize,
                             TReason::SampleSizeOutOfRange,
                             kSampleSize},
                    FaultRow{{"first_target_three_decimals"},
                             [](TRuleGridText& t) { t.FirstTarget = "10.125"; },
                             TInputField::FirstTarget,
                             TReason::NotANumber,
                             kUnreadTarget},
                    FaultRow{{"last_target_above_99"},
                             [](TRuleGridText& t) { t.LastTarget = "99.5"; },
                             TInputField::LastTarget,
                             TReason::TargetOutOfRange,
                             "A target must be above 0 and at most 99 %."},
                    FaultRow{{"targets_reversed"},
                             [](TRuleGridText& t) { t.LastTarget = "5"; },
                             TInputField::LastTarget,
                             TReason::TargetsReversed,
                             "The last target may not be below the first."},
                    FaultRow{
                        {"step_below_a_hundredth"},
                        [](TRuleGridText& t) { t.TargetStep = "0.001"; },
                        TInputField::TargetStep,
                        TReason::NotANumber,
                        "The target step must be a number of at least 0.01 %, with at most two decimals."},
                    FaultRow{{"step_zero"},
                             [](TRuleGridText& t) { t.TargetStep = "0"; },
                             TInputField::TargetStep,
                             TReason::StepOutOfRange,
                             "The target step must be at least 0.01 %."},
                    FaultRow{{"too_many_targets"},
                             [](TRuleGridText& t) { t.TargetStep = "0.5"; },
                             TInputField::TargetStep,
                             TReason::TooManyTargets,
                             "At most 100 targets fit the grid: choose a larger step."},
                    FaultRow{{"gap_a_sign"},
                             [](TRuleGridText& t) { t.Gap = "-5"; },
                             TInputField::Gap,
                             TReason::NotANumber,
                             "The gap must be a number from 0 to 100 %, with at most two decimals."},
                    FaultRow{{"lower_error_not_a_number"},
                             [](TRuleGridText& t) { t.LowerErrorLevel = "x"; },
                             TInputField::LowerErrorLevel,
                             TReason::NotANumber,
                             "The error level must be a whole number from 1 to 20."},
                    FaultRow{{"upper_error_above_20"},
                             [](TRuleGridText& t) { t.UpperErrorLevel = "21"; },
                             TInputField::UpperErrorLevel,
                             TReason::ErrorLevelOutOfRange,
                             "The error level must be a whole number from 1 to 20."},
                    FaultRow{{"population_a_decimal"},
                             [](TRuleGridText& t) { t.Population = "2.5"; },
                             TInputField::Population,
                             TReason::NotANumber,
                             "The population size must be a whole number from 30 to 10,000,000."},
                    FaultRow{{"population_below_the_largest_n"},
                             [](TRuleGridText& t) { t.Population = "29"; },
                             TInputField::Population,
                             TReason::SampleSizeAbovePopulation,
                             "The population size must be a whole number from 30 to 10,000,000."},
                    FaultRow{{"population_zero"},
                             [](TRuleGridText& t) { t.Population = "0"; },
                             TInputField::Population,
                             TReason::PopulationOutOfRange,
                             "The population size must be a whole number from 30 to 10,000,000."}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

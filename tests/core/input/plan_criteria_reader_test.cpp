// SPDX-License-Identifier: MIT
#include "input/plan_criteria_reader.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

struct RejectionRow : test_support::TNamedRow {
  const char* lower;
  const char* upper;
  const char* message;
  TInputField field;
  TReason reason;
};

class RejectedInputs : public testing::TestWithParam<RejectionRow> {};

// Several rows break more than one rule. The whole fault is compared, so that a change in the
// order of the checks shows up here.
TEST_P(RejectedInputs, GiveTheFirstFailedChecksMessageAndField) {
  const RejectionRow& row = GetParam();
  const TCriteriaReading reading = ReadPlanCriteria({.LowerStandard = row.lower, .UpperStandard = row.upper});
  ASSERT_TRUE(std::holds_alternative<TFieldFault>(reading));
  // The parentheses round the braced fault keep the macro from taking its commas as separators
  // between arguments.
  EXPECT_EQ(std::get<TFieldFault>(reading), (TFieldFault{row.field, row.reason, row.message}));
}

// The tests compare these messages byte for byte, including the full stop that kBelowZero does not
// have.
constexpr const char* kLowerNotANumber = "You must specify a number (%) for the lower level.";
constexpr const char* kUpperNotANumber = "You must specify a number (%) for the upper level.";
constexpr const char* kUpperBelowLower = "Upper level may not be less than lower level.";
constexpr const char* kUpperAbove99 = "Upper level may not exceed 99.0%.";
constexpr const char* kBelowZero = "You cannot enter percentages below zero";
constexpr auto kLower = TInputField::LowerStandard;
constexpr auto kUpper = TInputField::UpperStandard;

// The checks run in this order: lower is a number, upper is a number, upper is not below lower,
// upper is at most 99, lower is not below zero. Hence -10 and -5 pass the comparison and the
// maximum before the sign is refused. A text such as 1e6000 is read as infinity and goes through
// the same checks, unlike 1e39, which is an overflow.
INSTANTIATE_TEST_SUITE_P(
    Checks, RejectedInputs,
    testing::Values(
        RejectionRow{"both_empty_names_the_lower_field", "", "", kLowerNotANumber, kLower,
                     TReason::NotANumber},
        RejectionRow{"trailing_space_in_lower", "50 ", "60", kLowerNotANumber, kLower, TReason::NotANumber},
        RejectionRow{"comma_in_upper", "10", "12,5", kUpperNotANumber, kUpper, TReason::NotANumber},
        RejectionRow{"long_digit_run_then_bad_character", "10", "99999999999999999999999999x",
                     kUpperNotANumber, kUpper, TReason::NotANumber},
        RejectionRow{"upper_below_lower", "60", "50", kUpperBelowLower, kUpper, TReason::UpperBelowLower},
        RejectionRow{"upper_above_99", "20", "150", kUpperAbove99, kUpper, TReason::UpperAboveMaximum},
        RejectionRow{"upper_99_5", "20", "99.5", kUpperAbove99, kUpper, TReason::UpperAboveMaximum},
        RejectionRow{"negative_standards_pass_checks_3_and_4", "-10", "-5", kBelowZero, kLower,
                     TReason::LowerBelowZero},
        RejectionRow{"infinite_upper_is_above_99", "10", "1e6000", kUpperAbove99, kUpper,
                     TReason::UpperAboveMaximum},
        RejectionRow{"infinite_lower_is_above_a_finite_upper", "1e6000", "50", kUpperBelowLower, kUpper,
                     TReason::UpperBelowLower},
        RejectionRow{"negative_infinite_lower_is_below_zero", "-1e6000", "50", kBelowZero, kLower,
                     TReason::LowerBelowZero}),
    test_support::RowName());

TEST(ReadPlanCriteria, AcceptsBoundaryValuesAndEchoesTheTextsAsTyped) {
  const TCriteriaReading reading = ReadPlanCriteria(
      {.LowerStandard = " 0", .UpperStandard = "99.000001", .UpperErrorLevel = 20, .LowerErrorLevel = 1});
  ASSERT_TRUE(std::holds_alternative<TPlanCriteria>(reading));
  const auto& criteria = std::get<TPlanCriteria>(reading);
  EXPECT_EQ(criteria.LowerStandard, 0.0f);
  EXPECT_EQ(criteria.UpperStandard, 99.0f);
  EXPECT_EQ(criteria.LowerText, " 0");
  EXPECT_EQ(criteria.UpperText, "99.000001");
  EXPECT_EQ(criteria.UpperErrorLimit, 20);
  EXPECT_EQ(criteria.LowerErrorLimit, 1);
}

// Only an upper standard strictly below the lower is refused; 5e1 is 50 spelt another way.
TEST(ReadPlanCriteria, AcceptsEqualStandards) {
  EXPECT_TRUE(std::holds_alternative<TPlanCriteria>(
      ReadPlanCriteria({.LowerStandard = "50", .UpperStandard = "5e1"})));
}

struct OrderRow : test_support::TNamedRow {
  const char* lower;
  const char* upper;
  TStandardOrder order;
  std::optional<TReason> refused;  // none: accepted
};

class StandardsInOrder : public testing::TestWithParam<OrderRow> {};

// Single compares as the plan search without a population does; Exact
// by the decimals the counts come from, so that two equal Singles whose
// texts are in the wrong order never give the upper standard fewer.
TEST_P(StandardsInOrder, AreComparedByTheirSinglesOrTheirExactDecimals) {
  const OrderRow& row = GetParam();
  const TCriteriaReading reading =
      ReadPlanCriteria({.LowerStandard = row.lower, .UpperStandard = row.upper}, row.order);
  if (!row.refused) {
    EXPECT_TRUE(std::holds_alternative<TPlanCriteria>(reading));
    return;
  }
  ASSERT_TRUE(std::holds_alternative<TFieldFault>(reading));
  EXPECT_EQ(ReasonName(std::get<TFieldFault>(reading).Reason), ReasonName(*row.refused));
  // The other reason in these rows, UpperAboveMaximum, is checked by its name alone; its message
  // and field are covered by RejectedInputs.
  if (row.refused == TReason::UpperBelowLower) {
    EXPECT_EQ(std::get<TFieldFault>(reading), (TFieldFault{kUpper, *row.refused, kUpperBelowLower}));
  }
}

constexpr auto kSingle = TStandardOrder::Single;
constexpr auto kExact = TStandardOrder::Exact;

// Singles near 50 are about 0.000004 apart, so 49.99999999 becomes 50 and only the exact order
// sees it as lower. Likewise 1e-60 becomes zero as a Single, yet its decimals are above those of
// -0. With 99.50000001 and 99.5 the Singles are equal: the single order lets them pass to the
// maximum, which refuses 99.5, while the exact order refuses them first. When the Singles already
// differ, as 60 and 50 do, they settle the matter.
INSTANTIATE_TEST_SUITE_P(
    Rows, StandardsInOrder,
    testing::Values(
        OrderRow{"equal_singles_pass_the_single_order", "50", "49.99999999", kSingle, std::nullopt},
        OrderRow{"upper_just_below_refused_by_the_exact_order", "50", "49.99999999", kExact,
                 TReason::UpperBelowLower},
        OrderRow{"upper_just_above_passes_the_exact_order", "49.99999999", "50", kExact, std::nullopt},
        OrderRow{"equal_decimals_spelt_apart_pass", "50", "5.000e1", kExact, std::nullopt},
        OrderRow{"a_tiny_lower_above_a_zero_upper", "1e-60", "-0", kExact, TReason::UpperBelowLower},
        OrderRow{"single_order_then_the_maximum", "99.50000001", "99.5", kSingle, TReason::UpperAboveMaximum},
        OrderRow{"exact_order_before_the_maximum", "99.50000001", "99.5", kExact, TReason::UpperBelowLower},
        OrderRow{"singles_apart_decide_alone", "60", "50", kExact, TReason::UpperBelowLower}),
    test_support::RowName());

struct OverflowRow : test_support::TNamedRow {
  const char* lower;
  const char* upper;
  bool overflow;
  // Looked at only when overflow is true.
  TInputField field = TInputField::LowerStandard;  // of the overflow
};

class OverflowOrder : public testing::TestWithParam<OverflowRow> {};

// Reading goes lower text, lower value, upper text, upper value, checks.
TEST_P(OverflowOrder, StopsWhereTheTextsAreConverted) {
  const OverflowRow& row = GetParam();
  const TCriteriaReading reading = ReadPlanCriteria({.LowerStandard = row.lower, .UpperStandard = row.upper});
  const auto* fault = std::get_if<TFieldFault>(&reading);
  // A row expecting no overflow says nothing about which other fault is given.
  EXPECT_EQ(fault && fault->Reason == TReason::Overflow, row.overflow);
  if (row.overflow) {
    EXPECT_EQ(fault->Message, "Floating point overflow.");
    EXPECT_EQ(FieldName(fault->Field), FieldName(row.field));
  }
}

// The largest Single is about 3.4e38, so 4e38 and 1e39 overflow, as does -1e40 on the negative
// side. In the first row the lower text overflows before abc is looked at; in the second abc ends
// the reading before 1e39 is converted. A lower of -5 would be refused as below zero, but that
// check comes after both conversions, so the overflow of the upper is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverflowOrder,
    testing::Values(OverflowRow{"lower_overflows_before_the_upper_is_read", "1e39", "abc", true},
                    OverflowRow{"bad_lower_is_reported_before_upper_overflow", "abc", "1e39", false},
                    OverflowRow{"upper_overflows_before_the_range_checks", "-5", "4e38", true,
                                TInputField::UpperStandard},
                    OverflowRow{"negative_overflow", "10", "-1e40", true, TInputField::UpperStandard}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "requests/oc_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Reads the text fields of an operating characteristic form into a request and two error levels,
// or into the one fault that stops the reading. Typical is a form that is accepted as it stands.
// The tests change a field or two of it and look either at the numbers read or at the field and
// reason of the fault, so a change that breaks Typical itself would upset all the tests here.
TOcText Typical() {
  return {.SampleSize = "19",
          .DecisionRule = "12",
          .Population = "",
          .GroupSeparator = ",",
          .Step = "1",
          .LowerStandard = "50",
          .UpperStandard = "80",
          .UpperErrorLevel = "10",
          .LowerErrorLevel = "5"};
}

TEST(OcText, ReadsThePlanTheStepAGroupedPopulationAndTheLevels) {
  TOcText text = Typical();
  text.Step = "0.25";
  // The comma is accepted because Typical names it as the group separator.
  text.Population = "1,000";
  // The reading is copied out of the temporary result, so it stays valid for the checks below. A
  // fault here would make std::get throw and fail the test.
  const auto reading = std::get<TOcTextRequest>(ReadOcText(text));
  EXPECT_EQ(reading.Request.SampleSize, 19);
  EXPECT_EQ(reading.Request.DecisionRule, 12);
  // Steps are held in hundredths of a point, so 0.25 becomes 25.
  EXPECT_EQ(reading.Request.StepHundredths, 25);
  EXPECT_EQ(reading.Request.PopulationSize, 1000);
  EXPECT_EQ(reading.UpperErrorLevel, 10);
  EXPECT_EQ(reading.LowerErrorLevel, 5);
}

// An empty population is a choice and gives no value, whereas an empty sample size or error level
// is refused as not a number.
TEST(OcText, LeavesAnEmptyPopulationInfinite) {
  EXPECT_EQ(std::get<TOcTextRequest>(ReadOcText(Typical())).Request.PopulationSize, std::nullopt);
}

struct FaultRow : test_support::TNamedRow {
  // Applied to a fresh Typical form, so that a row shows just what makes it fail.
  void (*change)(TOcText&);
  TInputField field;
  TReason reason;
};

class OcTextFaults : public testing::TestWithParam<FaultRow> {};

// Besides the field and the reason, the fault must carry some message; its wording is left open
// here.
TEST_P(OcTextFaults, NameTheFieldAndTheReason) {
  TOcText text = Typical();
  GetParam().change(text);
  const auto reading = ReadOcText(text);
  ASSERT_TRUE(FieldFaultOf(reading) != nullptr);
  const auto& fault = (*FieldFaultOf(reading));
  EXPECT_EQ(FieldName(fault.Field), FieldName(GetParam().field));
  EXPECT_EQ(ReasonName(fault.Reason), ReasonName(GetParam().reason));
  EXPECT_FALSE(fault.Message.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OcTextFaults,
    testing::Values(
        FaultRow{
            {"n_empty"}, [](TOcText& t) { t.SampleSize = ""; }, TInputField::SampleSize, TReason::NotANumber},
        FaultRow{{"n_above_99"},
                 [](TOcText& t) { t.SampleSize = "100"; },
                 TInputField::SampleSize,
                 TReason::SampleSizeOutOfRange},
        FaultRow{{"d_a_sign"},
                 [](TOcText& t) { t.DecisionRule = "-1"; },
                 TInputField::DecisionRule,
                 TReason::NotANumber},
        FaultRow{{"d_above_n"},
                 [](TOcText& t) { t.DecisionRule = "20"; },
                 TInputField::DecisionRule,
                 TReason::DecisionRuleAboveSampleSize},
        FaultRow{{"step_three_decimals"},
                 [](TOcText& t) { t.Step = "0.001"; },
                 TInputField::Step,
                 TReason::NotANumber},
        FaultRow{{"step_zero"}, [](TOcText& t) { t.Step = "0"; }, TInputField::Step, TReason::StepOutOfRange},
        FaultRow{{"population_below_n"},
                 [](TOcText& t) { t.Population = "18"; },
                 TInputField::Population,
                 TReason::SampleSizeAbovePopulation},
        FaultRow{{"population_a_decimal"},
                 [](TOcText& t) { t.Population = "2.5"; },
                 TInputField::Population,
                 TReason::NotANumber},
        FaultRow{{"lower_standard_text"},
                 [](TOcText& t) { t.LowerStandard = "5x"; },
                 TInputField::LowerStandard,
                 TReason::NotANumber},
        FaultRow{{"upper_below_lower"},
                 [](TOcText& t) { t.UpperStandard = "40"; },
                 TInputField::UpperStandard,
                 TReason::UpperBelowLower},
        FaultRow{{"upper_error_empty"},
                 [](TOcText& t) { t.UpperErrorLevel = ""; },
                 TInputField::UpperErrorLevel,
                 TReason::NotANumber},
        FaultRow{{"lower_error_above_20"},
                 [](TOcText& t) { t.LowerErrorLevel = "21"; },
                 TInputField::LowerErrorLevel,
                 TReason::ErrorLevelOutOfRange}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

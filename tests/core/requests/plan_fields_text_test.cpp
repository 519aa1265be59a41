// SPDX-License-Identifier: MIT
#include "requests/plan_fields_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Reads the plan form's text fields and gathers the faults of all fields in one list, so that a
// form can mark them together. Typical is a form without faults, and the tests change some of its
// fields. They then check either the values read or the full list of faults, including its order.
TPlanFieldsText Typical() {
  return {.LowerStandard = "6.3",
          .UpperStandard = "30",
          .UpperErrorLevel = "10",
          .LowerErrorLevel = "3",
          .Population = "",
          .GroupSeparator = ","};
}

TEST(PlanFieldsText, ReadsTheLevelsAndAGroupedPopulation) {
  TPlanFieldsText text = Typical();
  text.Population = "1,000";
  const TPlanFieldsReading reading = ReadPlanFieldsText(text);
  // A reading holds its values and its faults side by side, so the list has to be empty before the
  // values mean anything.
  EXPECT_TRUE(reading.Faults.empty());
  EXPECT_EQ(reading.Fields.LowerStandard, "6.3");
  EXPECT_EQ(reading.Fields.UpperErrorLevel, 10);
  EXPECT_EQ(reading.Fields.LowerErrorLevel, 3);
  EXPECT_EQ(reading.Population, 1000);
}

struct FaultsRow : test_support::TNamedRow {
  // May change several fields at once, unlike a form reader that stops at its first fault.
  void (*change)(TPlanFieldsText&);
  // The full list in the order the reader gives it, not just some of the faults to look for.
  std::vector<std::pair<TInputField, TReason>> faults;
};

class PlanFieldsTextFaults : public testing::TestWithParam<FaultsRow> {};

TEST_P(PlanFieldsTextFaults, NameEveryFieldAtFaultWithItsReason) {
  TPlanFieldsText text = Typical();
  GetParam().change(text);
  // Both lists are turned into names so that a mismatch prints readable pairs. Comparing whole
  // vectors also catches a missing, extra or misplaced fault.
  std::vector<std::pair<std::string, std::string>> found, expected;
  // The loop binds to the Faults member of the returned reading, which keeps that temporary alive
  // until the loop ends. Going through an accessor that returns a reference would not do so before
  // C++23.
  for (const TFieldFault& fault : ReadPlanFieldsText(text).Faults)
    found.emplace_back(FieldName(fault.Field), ReasonName(fault.Reason));
  for (const auto& [field, reason] : GetParam().faults)
    expected.emplace_back(FieldName(field), ReasonName(reason));
  EXPECT_EQ(found, expected);
}

// A level of 99999999999 does not fit in 32 bits but must still be called out of range, not
// unreadable. The row with all fields wrong lists one fault for the standards: abc cannot be read,
// so no comparison with the upper standard is reported. An upper standard of 5 is refused because
// the typical lower one is 6.3.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlanFieldsTextFaults,
    testing::Values(FaultsRow{{"upper_error_empty"},
                              [](TPlanFieldsText& t) { t.UpperErrorLevel = ""; },
                              {{TInputField::UpperErrorLevel, TReason::NotANumber}}},
                    FaultsRow{{"lower_error_zero"},
                              [](TPlanFieldsText& t) { t.LowerErrorLevel = "0"; },
                              {{TInputField::LowerErrorLevel, TReason::ErrorLevelOutOfRange}}},
                    FaultsRow{{"lower_error_far_above_20"},
                              [](TPlanFieldsText& t) { t.LowerErrorLevel = "99999999999"; },
                              {{TInputField::LowerErrorLevel, TReason::ErrorLevelOutOfRange}}},
                    // A refused standard does not hide a refused error level or population.
                    FaultsRow{{"every_field_at_once"},
                              [](TPlanFieldsText& t) {
                                t.LowerStandard = "abc";
                                t.UpperErrorLevel = "1.5";
                                t.LowerErrorLevel = "21";
                                t.Population = "2.5";
                              },
                              {{TInputField::LowerStandard, TReason::NotANumber},
                               {TInputField::UpperErrorLevel, TReason::NotANumber},
                               {TInputField::LowerErrorLevel, TReason::ErrorLevelOutOfRange},
                               {TInputField::Population, TReason::NotANumber}}},
                    FaultsRow{{"upper_below_lower"},
                              [](TPlanFieldsText& t) { t.UpperStandard = "5"; },
                              {{TInputField::UpperStandard, TReason::UpperBelowLower}}}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "requests/request_defaults.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "input/percent_text.h"
#include "requests/oc_text.h"
#include "requests/plan_fields_text.h"
#include "requests/request_checks.h"
#include "requests/rule_grid_text.h"

namespace lqas {
namespace {

// The texts a form opens with must read as the values the core starts
// from, or a form and a command line would open on different requests.
TEST(RequestDefaults, RuleGridTextsReadAsTheDefaultGrid) {
  // The texts go through the reader that serves the form, so this covers their format as well as
  // their values. The error levels start as numbers and are turned into text for the reader, while
  // the convention is passed on as it is. Designated initialisers must keep the order in which the
  // members are declared.
  const auto reading = ReadRuleGridText({.FirstSampleSize = std::string(kDefaultRuleGridFirstSampleSizeText),
                                         .LastSampleSize = std::string(kDefaultRuleGridLastSampleSizeText),
                                         .FirstTarget = std::string(kDefaultRuleGridFirstTargetText),
                                         .LastTarget = std::string(kDefaultRuleGridLastTargetText),
                                         .TargetStep = std::string(kDefaultRuleGridTargetStepText),
                                         .Gap = std::string(kDefaultRuleGridGapText),
                                         .UpperErrorLevel = std::to_string(kDefaultUpperErrorLevel),
                                         .LowerErrorLevel = std::to_string(kDefaultLowerErrorLevel),
                                         .Population = std::string(kDefaultPopulationText),
                                         .GroupSeparator = ",",
                                         .Convention = kDefaultRuleConvention});
  // The reading holds either a request or a fault. Stopping here on a fault keeps std::get below
  // from throwing.
  ASSERT_TRUE(std::holds_alternative<TRuleTableRequest>(reading));
  // Compares the requests as a whole. A failure tells that they differ, but not in which member.
  EXPECT_TRUE(std::get<TRuleTableRequest>(reading) == kDefaultRuleGrid);
}

// The command line packs several fields into one text: sizes as first-last, so 12 to 30 is 12-30,
// and targets as first:last:step. Changing one of the form's texts means changing the joined text
// too.
TEST(RequestDefaults, CommandLineRuleGridTextsJoinTheFormsTexts) {
  // The std::string wrappers make + join the pieces.
  EXPECT_EQ(kDefaultRuleGridSampleSizesText, std::string(kDefaultRuleGridFirstSampleSizeText) + "-" +
                                                 std::string(kDefaultRuleGridLastSampleSizeText));
  EXPECT_EQ(kDefaultRuleGridTargetsText, std::string(kDefaultRuleGridFirstTargetText) + ":" +
                                             std::string(kDefaultRuleGridLastTargetText) + ":" +
                                             std::string(kDefaultRuleGridTargetStepText));
}

// Unlike the grid's reader, this one returns a list of faults beside what it read, so an empty
// list is the sign of acceptance.
TEST(RequestDefaults, PlanFieldsAreAccepted) {
  const TPlanFieldsReading reading =
      ReadPlanFieldsText({.LowerStandard = std::string(kDefaultLowerStandardText),
                          .UpperStandard = std::string(kDefaultUpperStandardText),
                          .UpperErrorLevel = std::to_string(kDefaultUpperErrorLevel),
                          .LowerErrorLevel = std::to_string(kDefaultLowerErrorLevel),
                          .Population = std::string(kDefaultPopulationText),
                          .GroupSeparator = ","});
  EXPECT_TRUE(reading.Faults.empty());
}

TEST(RequestDefaults, CurveStepTextReadsAsItsHundredths) {
  EXPECT_EQ(ReadHundredthsText(kDefaultCurveStepText), kDefaultCurveStepHundredths);
  // A request built without a step must start from the same value as the text, or a caller that
  // leaves it out would get another curve than the form.
  EXPECT_EQ(TOcRequest{}.StepHundredths, kDefaultCurveStepHundredths);
}

TEST(RequestDefaults, EveryCurvePlanIsAccepted) {
  for (const TDefaultCurvePlan& plan : kDefaultCurvePlans) {
    // No population or standards are set, so what is tested is that n, d and the step fit
    // together, such as d not exceeding n.
    const TOcRequest request{.SampleSize = plan.SampleSize,
                             .DecisionRule = plan.DecisionRule,
                             .StepHundredths = kDefaultCurveStepHundredths};
    // The loop runs inside one test, so n and d are added to the message to tell which plan
    // failed. EXPECT lets the remaining plans be checked as well.
    EXPECT_FALSE(CheckOcRequest(request).has_value())
        << "n " << plan.SampleSize << ", d " << plan.DecisionRule;
  }
}

}  // namespace
}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "web_surface/defaults_answer.h"

#include <nlohmann/json.hpp>
#include <string>

#include "calc/domain_limits.h"
#include "report/plan_report.h"
#include "requests/request_defaults.h"
#include "requests/sleac_calculation.h"

namespace lqas {
namespace {

// Gathers the core's constants into one JSON object from which the page fills its fields.
// CurvePlansJson turns the table of default plans into an array in the table's order, and
// AnswerDefaults sets it beside the limits, the message and the field texts. Nothing is stored
// between calls, and the request's contents play no part.
nlohmann::json CurvePlansJson() {
  nlohmann::json plans = nlohmann::json::array();
  for (const TDefaultCurvePlan& plan : kDefaultCurvePlans)
    plans.push_back({{"sample-size", std::to_string(plan.SampleSize)},
                     {"decision-rule", std::to_string(plan.DecisionRule)},
                     {"shown", plan.Shown}});
  return plans;
}

}  // namespace

nlohmann::json AnswerDefaults(const nlohmann::json& request) {
  static_cast<void>(request);
  // The limits go out as numbers, while the values under the fields are texts as typed, so the
  // error levels pass through std::to_string there. Braces whose entries are all pairs starting
  // with a string become a JSON object; one entry of another shape would turn the whole into an
  // array.
  return {{"minErrorLevel", kMinErrorLevel},
          {"maxErrorLevel", kMaxErrorLevel},
          {"defaultErrorLevel", kDefaultErrorLevel},
          {"maxSurveyBytes", kMaxSurveyTableBytes},
          {"noPlansMessage", kNoPlansFound},
          {"curvePlans", CurvePlansJson()},
          {"fields",
           {{"lower-standard", kDefaultLowerStandardText},
            {"upper-standard", kDefaultUpperStandardText},
            {"upper-error-level", std::to_string(kDefaultUpperErrorLevel)},
            {"lower-error-level", std::to_string(kDefaultLowerErrorLevel)},
            {"population", kDefaultPopulationText},
            {"step", kDefaultCurveStepText},
            {"convention", kDefaultRuleText},
            {"classes", kDefaultClassesText},
            {"first-sample-size", kDefaultRuleGridFirstSampleSizeText},
            {"last-sample-size", kDefaultRuleGridLastSampleSizeText},
            {"first-target", kDefaultRuleGridFirstTargetText},
            {"last-target", kDefaultRuleGridLastTargetText},
            {"target-step", kDefaultRuleGridTargetStepText},
            {"gap", kDefaultRuleGridGapText}}},
          // SLEAC's own standards and recovering factor.
          {"sleacFields",
           {{"lower-standard", kDefaultSleacLowerText},
            {"upper-standard", kDefaultSleacUpperText},
            {"recovering-factor", std::to_string(kDefaultRecoveringFactor)}}}};
}

}  // namespace lqas

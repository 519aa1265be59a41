// SPDX-License-Identifier: MIT
#include "web_surface/defaults_answer.h"

#include <nlohmann/json.hpp>
#include <string>

#include "calc/decision_rules.h"
#include "calc/domain_limits.h"
#include "report/plan_report.h"
#include "report/rule_report.h"

namespace lqas {

nlohmann::json AnswerDefaults(const nlohmann::json& request) {
  static_cast<void>(request);
  const TRuleTableRequest rules;
  const std::string level = std::to_string(kDefaultErrorLevel);
  return {{"minErrorLevel", kMinErrorLevel},
          {"maxErrorLevel", kMaxErrorLevel},
          {"defaultErrorLevel", kDefaultErrorLevel},
          {"maxSurveyBytes", kMaxSurveyTableBytes},
          {"noPlansMessage", kNoPlansFound},
          {"fields",
           {{"lower-standard", "50"},
            {"upper-standard", "80"},
            {"upper-error-level", level},
            {"lower-error-level", level},
            {"first-sample-size", std::to_string(rules.FirstSampleSize)},
            {"last-sample-size", std::to_string(rules.LastSampleSize)},
            {"first-target", PercentFromHundredths(rules.FirstTarget)},
            {"last-target", PercentFromHundredths(rules.LastTarget)},
            {"target-step", PercentFromHundredths(rules.TargetStep)},
            {"gap", PercentFromHundredths(rules.Gap)}}}};
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "report/plan_csv.h"

namespace lqas {

std::string FormatPlanCsv(const TSamplingPlans& plans) {
  std::string out = "n,d,upper_risk,lower_risk\n";
  for (const TSamplingPlan& plan : plans) {
    out += std::to_string(plan.SampleSize) + ',' + std::to_string(plan.DecisionRule) + ',' +
           std::to_string(plan.UpperRisk) + ',' + std::to_string(plan.LowerRisk) + '\n';
  }
  return out;
}

}  // namespace lqas

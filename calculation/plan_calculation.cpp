// SPDX-License-Identifier: MIT
#include "calculation/plan_calculation.h"

#include "calc/plan_search.h"
#include "report/plan_report.h"

namespace lqas {

TPlanCalculationResult CalculatePlans(const TPlanFields& fields, const TPlanCalculationHooks& hooks) {
  TCriteriaReading reading = ReadPlanCriteria(fields);
  // Rejected or overflowing input returns here, before either hook has been called.
  if (auto* rejection = std::get_if<TInputRejection>(&reading)) return std::move(*rejection);
  if (auto* overflow = std::get_if<TInputOverflow>(&reading)) return std::move(*overflow);

  TPlanCalculation calculation{.Criteria = std::get<TPlanCriteria>(std::move(reading))};
  if (hooks.OnAccepted) hooks.OnAccepted();
  // The criteria are read from calculation because reading has been moved from. The search must
  // finish before the report, which formats its plans.
  calculation.Plans = FindSamplingPlans(calculation.Criteria, hooks.OnProgress);
  calculation.Report = FormatPlanReport(calculation.Criteria, calculation.Plans);
  return calculation;
}

}  // namespace lqas

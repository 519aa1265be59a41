// SPDX-License-Identifier: MIT
#include "requests/plan_calculation.h"

#include "arithmetic/contract.h"
#include "arithmetic/standard_positives.h"
#include "calc/domain_limits.h"
#include "calc/finite_plan_search.h"
#include "calc/plan_search.h"
#include "report/plan_report.h"

namespace lqas {

namespace {

// Carries a plan request from typed fields to found plans, with a report if asked. The criteria
// are read first and a fault ends the call before either hook has run; then OnAccepted fires and
// the search follows, reporting through OnProgress. A population selects the finite search, its
// absence the other one. The public functions differ in the population, the hooks and the report
// they pass on.
TPlanCalculationResult Calculate(const TPlanFields& fields, std::optional<std::int64_t> populationSize,
                                 const TPlanCalculationHooks& hooks, bool withReport) {
  // A population out of range is a caller's error here, not a fault to return, so front ends run
  // CheckPopulation beforehand.
  LQAS_EXPECTS(!populationSize ||
               (*populationSize >= kMinPopulationSize && *populationSize <= kMaxPopulationSize));
  TCriteriaReading reading = ReadPlanCriteria(fields, StandardOrderFor(populationSize.has_value()));
  if (auto* fault = std::get_if<TFieldFault>(&reading)) return TRequestFault{std::move(*fault)};

  TPlanCalculation calculation{.Criteria = std::get<TPlanCriteria>(std::move(reading)),
                               .PopulationSize = populationSize};
  if (hooks.OnAccepted) hooks.OnAccepted();
  if (populationSize) {
    // The positives are counted from the standards as typed, which is why the texts behind fields
    // must still be alive here, after the criteria have been read.
    const TFinitePopulation population{
        .Size = *populationSize,
        .LowerPositives = PositivesAtStandard(fields.LowerStandard, *populationSize),
        .UpperPositives = PositivesAtStandard(fields.UpperStandard, *populationSize)};
    calculation.Plans = FindFinitePopulationPlans(calculation.Criteria, population, hooks.OnProgress);
  } else {
    calculation.Plans = FindSamplingPlans(calculation.Criteria, hooks.OnProgress);
  }
  // Without this step Report keeps its empty default, and the plans are the same either way.
  if (withReport)
    calculation.Report = FormatPlanReport(calculation.Criteria, calculation.Plans, populationSize);
  return calculation;
}

}  // namespace

TPlanCalculationResult CalculatePlans(const TPlanFields& fields, const TPlanCalculationHooks& hooks) {
  return Calculate(fields, std::nullopt, hooks, true);
}

TPlanCalculationResult CalculatePlans(const TPlanFields& fields, std::optional<std::int64_t> populationSize,
                                      const TPlanCalculationHooks& hooks) {
  return Calculate(fields, populationSize, hooks, true);
}

TPlanCalculationResult CalculatePlansWithoutReport(const TPlanFields& fields,
                                                   std::optional<std::int64_t> populationSize) {
  // Empty hooks: OnAccepted is tested before it is called, so nothing runs.
  return Calculate(fields, populationSize, {}, false);
}

}  // namespace lqas

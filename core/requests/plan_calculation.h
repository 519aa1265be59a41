// SPDX-License-Identifier: MIT
#pragma once

// The calculator's one request, from the four inputs as typed to the plans
// and their report, shared by the window and the command line so that both
// read, search and format in exactly the same way.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "calc/plan_criteria.h"
#include "calc/sampling_plan.h"
#include "input/plan_criteria_reader.h"
#include "requests/request_result.h"

namespace lqas {

// An accepted calculation. Plans is the data the report was made from;
// anything that works on single plans takes them from here, never from the
// report text.
struct TPlanCalculation {
  TPlanCriteria Criteria;
  std::optional<std::int64_t> PopulationSize{};
  TSamplingPlans Plans{};
  std::string Report{};  // FormatPlanReport of the two above
};

using TPlanCalculationResult = TRequestResult<TPlanCalculation>;

struct TPlanCalculationHooks {
  // Runs once the inputs have passed every check, before the search.
  std::function<void()> OnAccepted;
  // Runs after each sample size has been examined: 90 times.
  std::function<void()> OnProgress;
};

TPlanCalculationResult CalculatePlans(const TPlanFields& fields, const TPlanCalculationHooks& hooks = {});

// The same for an area of populationSize cases (1 … 10,000,000, checked by
// the caller): the hypergeometric search, its size in the report.
TPlanCalculationResult CalculatePlans(const TPlanFields& fields, std::optional<std::int64_t> populationSize,
                                      const TPlanCalculationHooks& hooks = {});

// The same plans with no report (Report stays empty): for the front ends
// that recalculate on every keystroke and show only the plans, and for
// whatever writes the plans in another form (the command lines' CSV).
TPlanCalculationResult CalculatePlansWithoutReport(const TPlanFields& fields,
                                                   std::optional<std::int64_t> populationSize = std::nullopt);

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// One check per request, the same for every front end: the first field at
// fault, with its reason and message, or nothing when the request may be
// calculated. The calculations rely on these checks and assert what they
// take for granted.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "calc/decision_rules.h"
#include "input/input_fault.h"
#include "input/plan_criteria_reader.h"
#include "requests/classification_calculation.h"
#include "requests/oc_calculation.h"
#include "requests/request_result.h"
#include "requests/tabulation_calculation.h"

namespace lqas {

// A population, when given, from `smallest` (the request's largest n, or 1,
// read from the field `sampleSize`) to the largest the domain allows.
std::optional<TFieldFault> CheckPopulation(std::optional<std::int64_t> population, std::int32_t smallest = 1,
                                           TInputField sampleSize = TInputField::SampleSize);

// A population field whose text is not a whole number: the same message.
TFieldFault UnreadPopulation(std::int32_t smallest = 1);

// The standards' own checks, an overflow among them, in the given order.
std::optional<TFieldFault> CheckStandards(const TPlanFields& fields, TStandardOrder order);

// The two error levels, each a whole percent within the domain's range.
std::optional<TFieldFault> CheckErrorLevels(std::int32_t upper, std::int32_t lower);

// The plan search: the standards as ReadPlanCriteria checks them (an
// overflow too; in their exact order with a population, whose counts come
// from the texts), then the error levels and the population.
std::optional<TFieldFault> CheckPlanRequest(const TPlanFields& fields,
                                            std::optional<std::int64_t> population = std::nullopt);

// A curve: n, d within n, the step, the population against n, and the
// standards when both are given (in their exact order with a population).
std::optional<TFieldFault> CheckOcRequest(const TOcRequest& request);

// A decision-rule grid: the sample sizes and targets in range and in
// order, at most kMaxRuleTargets targets, the gap, the error levels and
// the population against the largest n.
std::optional<TFieldFault> CheckRuleGridRequest(const TRuleTableRequest& request);

// The grid of a request the check accepts, or the check's fault.
TRequestResult<std::vector<TRuleCell>> CalculateRuleGrid(const TRuleTableRequest& request);

// A survey's classification: its standards in their exact order, error
// levels and default population; the table's own faults are the table
// reader's.
std::optional<TFieldFault> CheckClassificationRequest(const TClassificationRequest& request);

// A tabulation: its error levels; the files' faults are their readers'.
std::optional<TFieldFault> CheckTabulationRequest(const TTabulationRequest& request);

}  // namespace lqas

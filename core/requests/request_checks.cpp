// SPDX-License-Identifier: MIT
#include "requests/request_checks.h"

#include <string>
#include <variant>

#include "calc/domain_limits.h"
#include "requests/field_ranges.h"

namespace lqas {

namespace {

// 10000000 as "10,000,000": the messages are English.
std::string Grouped(std::int64_t value) {
  std::string digits = std::to_string(value);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

TFieldFault Fault(TInputField field, TReason reason, std::string message) {
  return {.Field = field, .Reason = reason, .Message = std::move(message)};
}

TFieldFault Fault(TInputField field, TReason reason, std::string message, TExceedance exceeds) {
  return {.Field = field, .Reason = reason, .Message = std::move(message), .Exceeds = exceeds};
}

std::optional<TFieldFault> CheckSampleSize(std::int32_t n, TInputField field) {
  if (WithinRange(field, n)) return std::nullopt;
  return Fault(field, TReason::SampleSizeOutOfRange,
               "The sample size must be a whole number from " + std::to_string(kMinAnySampleSize) + " to " +
                   std::to_string(kMaxSampleSize) + ".");
}

std::optional<TFieldFault> CheckTarget(std::int32_t hundredths, TInputField field) {
  if (WithinRange(field, hundredths)) return std::nullopt;
  return Fault(field, TReason::TargetOutOfRange,
               "A target must be above 0 and at most " + std::to_string(kMaxStandardPercent) + " %.");
}

}  // namespace

std::optional<TFieldFault> CheckStandards(const TPlanFields& fields, TStandardOrder order) {
  TCriteriaReading reading = ReadPlanCriteria(fields, order);
  if (auto* fault = std::get_if<TFieldFault>(&reading)) return std::move(*fault);
  return std::nullopt;
}

namespace {

std::string PopulationMessage(std::int32_t smallest) {
  return "The population size must be a whole number from " + Grouped(smallest) + " to " +
         Grouped(kMaxPopulationSize) + ".";
}

}  // namespace

std::optional<TFieldFault> CheckErrorLevels(std::int32_t upper, std::int32_t lower) {
  const std::string message = "The error level must be a whole number from " +
                              std::to_string(kMinErrorLevel) + " to " + std::to_string(kMaxErrorLevel) + ".";
  if (!WithinRange(TInputField::UpperErrorLevel, upper))
    return Fault(TInputField::UpperErrorLevel, TReason::ErrorLevelOutOfRange, message);
  if (!WithinRange(TInputField::LowerErrorLevel, lower))
    return Fault(TInputField::LowerErrorLevel, TReason::ErrorLevelOutOfRange, message);
  return std::nullopt;
}

TFieldFault UnreadPopulation(std::int32_t smallest) {
  return Fault(TInputField::Population, TReason::NotANumber, PopulationMessage(smallest));
}

std::optional<TFieldFault> CheckPopulation(std::optional<std::int64_t> population, std::int32_t smallest,
                                           TInputField sampleSize) {
  if (!population || (*population >= smallest && *population <= kMaxPopulationSize)) return std::nullopt;
  if (WithinRange(TInputField::Population, *population) && *population < smallest)
    return Fault(TInputField::Population, TReason::SampleSizeAbovePopulation, PopulationMessage(smallest),
                 {.Larger = sampleSize, .Limit = TInputField::Population});
  return Fault(TInputField::Population, TReason::PopulationOutOfRange, PopulationMessage(smallest));
}

namespace {

std::optional<TFieldFault> CheckPlan(const TPlanFields& fields, std::optional<std::int64_t> population,
                                     TStandardOrder order) {
  if (auto fault = CheckStandards(fields, order)) return fault;
  if (auto fault = CheckErrorLevels(fields.UpperErrorLevel, fields.LowerErrorLevel)) return fault;
  return CheckPopulation(population);
}

}  // namespace

std::optional<TFieldFault> CheckPlanRequest(const TPlanFields& fields,
                                            std::optional<std::int64_t> population) {
  return CheckPlan(fields, population, StandardOrderFor(population.has_value()));
}

std::optional<TFieldFault> CheckOcRequest(const TOcRequest& request) {
  if (auto fault = CheckSampleSize(request.SampleSize, TInputField::SampleSize)) return fault;
  if (request.DecisionRule < RangeOf(TInputField::DecisionRule)->Min)
    return Fault(TInputField::DecisionRule, TReason::DecisionRuleOutOfRange,
                 "The decision rule d may not be below 0.");
  if (request.DecisionRule > request.SampleSize)
    return Fault(TInputField::DecisionRule, TReason::DecisionRuleAboveSampleSize,
                 "The decision rule d may not exceed the sample size n.",
                 {.Larger = TInputField::DecisionRule, .Limit = TInputField::SampleSize});
  if (!WithinRange(TInputField::Step, request.StepHundredths))
    return Fault(TInputField::Step, TReason::StepOutOfRange, "The step must be from 0.01 to 100 %.");
  if (auto fault = CheckPopulation(request.PopulationSize, request.SampleSize, TInputField::SampleSize))
    return fault;
  if (request.LowerStandard && request.UpperStandard)
    return CheckStandards({.LowerStandard = *request.LowerStandard, .UpperStandard = *request.UpperStandard},
                          StandardOrderFor(request.PopulationSize.has_value()));
  return std::nullopt;
}

std::optional<TFieldFault> CheckRuleGridRequest(const TRuleTableRequest& request) {
  if (auto fault = CheckSampleSize(request.FirstSampleSize, TInputField::FirstSampleSize)) return fault;
  if (auto fault = CheckSampleSize(request.LastSampleSize, TInputField::LastSampleSize)) return fault;
  if (request.FirstSampleSize > request.LastSampleSize)
    return Fault(TInputField::LastSampleSize, TReason::SampleSizesReversed,
                 "The largest sample size may not be below the smallest.");
  if (auto fault = CheckTarget(request.FirstTarget, TInputField::FirstTarget)) return fault;
  if (auto fault = CheckTarget(request.LastTarget, TInputField::LastTarget)) return fault;
  if (request.FirstTarget > request.LastTarget)
    return Fault(TInputField::LastTarget, TReason::TargetsReversed,
                 "The last target may not be below the first.");
  if (!WithinRange(TInputField::TargetStep, request.TargetStep))
    return Fault(TInputField::TargetStep, TReason::StepOutOfRange,
                 "The target step must be at least 0.01 %.");
  if ((request.LastTarget - request.FirstTarget) / request.TargetStep + 1 > kMaxRuleTargets)
    return Fault(
        TInputField::TargetStep, TReason::TooManyTargets,
        "At most " + std::to_string(kMaxRuleTargets) + " targets fit the grid: choose a larger step.");
  if (!WithinRange(TInputField::Gap, request.Gap))
    return Fault(TInputField::Gap, TReason::GapOutOfRange, "The gap must be from 0 to 100 %.");
  if (auto fault = CheckErrorLevels(request.UpperErrorLevel, request.LowerErrorLevel)) return fault;
  return CheckPopulation(request.PopulationSize, request.LastSampleSize, TInputField::LastSampleSize);
}

TRequestResult<std::vector<TRuleCell>> CalculateRuleGrid(const TRuleTableRequest& request) {
  if (auto fault = CheckRuleGridRequest(request)) return TRequestFault{std::move(*fault)};
  return DecisionRuleTable(request);
}

std::optional<TFieldFault> CheckClassificationRequest(const TClassificationRequest& request) {
  // The thresholds and the rules' exact sums come from the texts.
  return CheckPlan(request.Standards, request.DefaultPopulation, TStandardOrder::Exact);
}

std::optional<TFieldFault> CheckTabulationRequest(const TTabulationRequest& request) {
  return CheckErrorLevels(request.UpperErrorLevel, request.LowerErrorLevel);
}

}  // namespace lqas

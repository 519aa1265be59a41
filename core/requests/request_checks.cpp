// SPDX-License-Identifier: MIT
#include "requests/request_checks.h"

#include <string>
#include <variant>

#include "calc/domain_limits.h"

namespace lqas {

namespace {

// Holds the range and order rules that requests must meet before they are calculated. Each check
// returns the first fault it meets, so the order of its tests decides which field a user sees
// marked. Small checks for sample sizes, targets, error levels and populations are shared, and the
// request checks chain them. Later tests lean on earlier ones: comparisons between two fields come
// after the tests of the fields themselves.
constexpr TQuotedNumber Whole(std::int64_t value) { return {.Units = value}; }

std::optional<TFieldFault> CheckSampleSize(std::int32_t n, TInputField field) {
  if (n >= kMinAnySampleSize && n <= kMaxSampleSize) return std::nullopt;
  return FieldFault(field, TReason::SampleSizeOutOfRange, TMessage::SampleSizeOutOfRange,
                    {.Min = Whole(kMinAnySampleSize), .Max = Whole(kMaxSampleSize)});
}

// Targets are in hundredths of a percent, so 80 % arrives as 8000 and the limit in whole percent
// is multiplied by 100 to match. The fault quotes just the upper limit.
std::optional<TFieldFault> CheckTarget(std::int32_t hundredths, TInputField field) {
  if (hundredths >= kMinTargetHundredths && hundredths <= kMaxStandardPercent * 100) return std::nullopt;
  return FieldFault(field, TReason::TargetOutOfRange, TMessage::TargetOutOfRange,
                    {.Max = Whole(kMaxStandardPercent)});
}

}  // namespace

std::optional<TFieldFault> CheckStandards(const TPlanFields& fields, TStandardOrder order) {
  TCriteriaReading reading = ReadPlanCriteria(fields, order);
  if (auto* rejection = std::get_if<TInputRejection>(&reading)) return std::move(*rejection);
  if (const auto* overflow = std::get_if<TInputOverflow>(&reading)) return OverflowFault(*overflow);
  return std::nullopt;
}

namespace {

// Every population fault names the same range, from the request's smallest.
TFieldFault PopulationFault(TReason reason, std::int32_t smallest, std::optional<TExceedance> exceeds = {}) {
  // Min is the request's own smallest population, so a plan with n = 19 is told 19 and not the
  // domain's minimum.
  return FieldFault(TInputField::Population, reason, TMessage::PopulationOutOfRange,
                    {.Min = Whole(smallest), .Max = Whole(kMaxPopulationSize)}, exceeds);
}

}  // namespace

// The two levels are tested independently, the upper first. ReadPlanFieldsText relies on this: it
// passes the default for one level to learn about the other alone.
std::optional<TFieldFault> CheckErrorLevels(std::int32_t upper, std::int32_t lower) {
  const auto fault = [](TInputField field) {
    return FieldFault(field, TReason::ErrorLevelOutOfRange, TMessage::ErrorLevelOutOfRange,
                      {.Min = Whole(kMinErrorLevel), .Max = Whole(kMaxErrorLevel)});
  };
  if (upper < kMinErrorLevel || upper > kMaxErrorLevel) return fault(TInputField::UpperErrorLevel);
  if (lower < kMinErrorLevel || lower > kMaxErrorLevel) return fault(TInputField::LowerErrorLevel);
  return std::nullopt;
}

TFieldFault UnreadPopulation(std::int32_t smallest) { return PopulationFault(TReason::NotANumber, smallest); }

std::optional<TFieldFault> CheckPopulation(std::optional<std::int64_t> population, std::int32_t smallest,
                                           TInputField sampleSize) {
  // No population means an infinite one and passes. Both ends of the range are allowed, so a
  // population equal to n is accepted.
  if (!population || (*population >= smallest && *population <= kMaxPopulationSize)) return std::nullopt;
  // A population that is valid in itself but smaller than the sample gets its own reason, naming
  // the two fields in conflict. With smallest = 19, a population of 10 lands here, while 0 or
  // 20,000,000 falls through to the plain range fault.
  if (*population >= kMinPopulationSize && *population < smallest)
    return PopulationFault(TReason::SampleSizeAbovePopulation, smallest,
                           TExceedance{.Larger = sampleSize, .Limit = TInputField::Population});
  return PopulationFault(TReason::PopulationOutOfRange, smallest);
}

namespace {

// Shared by the plan search and the classification, which differ in how they choose the standards'
// order. The population is checked against the default smallest size of 1, as neither request
// brings an n of its own.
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

// n is settled first because both d and the population are measured against it. The standards come
// last, and just when both are present, so a caller can clear them to have the other fields
// checked alone.
std::optional<TFieldFault> CheckOcRequest(const TOcRequest& request) {
  if (auto fault = CheckSampleSize(request.SampleSize, TInputField::SampleSize)) return fault;
  if (request.DecisionRule < 0)
    return FieldFault(TInputField::DecisionRule, TReason::DecisionRuleOutOfRange,
                      TMessage::DecisionRuleBelowZero);
  // d equal to n is accepted: for n = 19, d may be 0 to 19, and 20 is refused here with both
  // fields named.
  if (request.DecisionRule > request.SampleSize)
    return FieldFault(TInputField::DecisionRule, TReason::DecisionRuleAboveSampleSize,
                      TMessage::DecisionRuleAboveSampleSize, {},
                      TExceedance{.Larger = TInputField::DecisionRule, .Limit = TInputField::SampleSize});
  if (request.StepHundredths < kMinStepHundredths || request.StepHundredths > kWholeHundredths)
    return FieldFault(
        TInputField::Step, TReason::StepOutOfRange, TMessage::StepOutOfRange,
        {.Min = PercentOfHundredths(kMinStepHundredths), .Max = PercentOfHundredths(kWholeHundredths)});
  // Passing n as the smallest size keeps the sample from being larger than the population it is
  // drawn from.
  if (auto fault = CheckPopulation(request.PopulationSize, request.SampleSize, TInputField::SampleSize))
    return fault;
  if (request.LowerStandard && request.UpperStandard)
    return CheckStandards({.LowerStandard = *request.LowerStandard, .UpperStandard = *request.UpperStandard},
                          StandardOrderFor(request.PopulationSize.has_value()));
  return std::nullopt;
}

// Checks a grid from its sample sizes through targets, step and gap to error levels and
// population. Each pair of ends is ranged before it is compared, and equal ends are allowed,
// giving a grid of one size or one target.
std::optional<TFieldFault> CheckRuleGridRequest(const TRuleTableRequest& request) {
  if (auto fault = CheckSampleSize(request.FirstSampleSize, TInputField::FirstSampleSize)) return fault;
  if (auto fault = CheckSampleSize(request.LastSampleSize, TInputField::LastSampleSize)) return fault;
  if (request.FirstSampleSize > request.LastSampleSize)
    return FieldFault(TInputField::LastSampleSize, TReason::SampleSizesReversed,
                      TMessage::SampleSizesReversed);
  if (auto fault = CheckTarget(request.FirstTarget, TInputField::FirstTarget)) return fault;
  if (auto fault = CheckTarget(request.LastTarget, TInputField::LastTarget)) return fault;
  if (request.FirstTarget > request.LastTarget)
    return FieldFault(TInputField::LastTarget, TReason::TargetsReversed, TMessage::TargetsReversed);
  // Must stay ahead of the target count below, which divides by this step.
  if (request.TargetStep < kMinStepHundredths)
    return FieldFault(TInputField::TargetStep, TReason::StepOutOfRange, TMessage::TargetStepTooSmall,
                      {.Min = PercentOfHundredths(kMinStepHundredths)});
  // Counts the targets with both ends included: 1000 to 9500 by 500 gives 8500 / 500 + 1 = 18. The
  // division drops a remainder, so 1000 to 1900 by 500 counts 2, namely 1000 and 1500.
  if ((request.LastTarget - request.FirstTarget) / request.TargetStep + 1 > kMaxRuleTargets)
    return FieldFault(TInputField::TargetStep, TReason::TooManyTargets, TMessage::TooManyTargets,
                      {.Max = Whole(kMaxRuleTargets)});
  if (request.Gap < 0 || request.Gap > kWholeHundredths)
    return FieldFault(TInputField::Gap, TReason::GapOutOfRange, TMessage::GapOutOfRange,
                      {.Min = Whole(0), .Max = PercentOfHundredths(kWholeHundredths)});
  if (auto fault = CheckErrorLevels(request.UpperErrorLevel, request.LowerErrorLevel)) return fault;
  // The last sample size is the largest, as the order was checked above, so a population that
  // holds it holds the whole grid. With n from 12 to 30, a population of 20 is refused although
  // the smaller sizes would fit.
  return CheckPopulation(request.PopulationSize, request.LastSampleSize, TInputField::LastSampleSize);
}

std::variant<std::vector<TRuleCell>, TFieldFault> CalculateRuleGrid(const TRuleTableRequest& request) {
  if (auto fault = CheckRuleGridRequest(request)) return std::move(*fault);
  return DecisionRuleTable(request);
}

// The order is exact even with no default population, unlike CheckPlanRequest, where it depends on
// whether a population is given.
std::optional<TFieldFault> CheckClassificationRequest(const TClassificationRequest& request) {
  // The thresholds and the rules' exact sums come from the texts.
  return CheckPlan(request.Standards, request.DefaultPopulation, TStandardOrder::Exact);
}

std::optional<TFieldFault> CheckTabulationRequest(const TTabulationRequest& request) {
  return CheckErrorLevels(request.UpperErrorLevel, request.LowerErrorLevel);
}

}  // namespace lqas

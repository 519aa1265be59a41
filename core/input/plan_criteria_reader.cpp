// SPDX-License-Identifier: MIT
#include "input/plan_criteria_reader.h"

#include "arithmetic/standard_positives.h"
#include "input/standard_number.h"

namespace lqas {

namespace {

// Rounding to Single keeps the order of the decimals, so only equal Singles
// can hide an exact order.
bool UpperBelowLower(const TNumberReading& lower, const TNumberReading& upper, const TPlanFields& fields,
                     TStandardOrder order) {
  if (order == TStandardOrder::Single || upper.Value != lower.Value) return upper.Value < lower.Value;
  return StandardPositives(fields.UpperStandard).Below(StandardPositives(fields.LowerStandard));
}

TFieldFault Overflow(TInputField field) { return {field, TReason::Overflow, "Floating point overflow."}; }

}  // namespace

TCriteriaReading ReadPlanCriteria(const TPlanFields& fields, TStandardOrder order) {
  const TNumberReading lower = ReadStandardNumber(fields.LowerStandard);
  if (lower.Status == TNumberStatus::NotANumber)
    return TFieldFault{TInputField::LowerStandard, TReason::NotANumber,
                       "You must specify a number (%) for the lower level."};
  if (lower.Status == TNumberStatus::Overflow) return Overflow(TInputField::LowerStandard);

  const TNumberReading upper = ReadStandardNumber(fields.UpperStandard);
  if (upper.Status == TNumberStatus::NotANumber)
    return TFieldFault{TInputField::UpperStandard, TReason::NotANumber,
                       "You must specify a number (%) for the upper level."};
  if (upper.Status == TNumberStatus::Overflow) return Overflow(TInputField::UpperStandard);

  if (UpperBelowLower(lower, upper, fields, order))
    return TFieldFault{TInputField::UpperStandard, TReason::UpperBelowLower,
                       "Upper level may not be less than lower level."};
  if (upper.Value > kMaxStandardPercent)
    return TFieldFault{TInputField::UpperStandard, TReason::UpperAboveMaximum,
                       "Upper level may not exceed 99.0%."};
  if (lower.Value < 0)
    return TFieldFault{TInputField::LowerStandard, TReason::LowerBelowZero,
                       "You cannot enter percentages below zero"};

  return TPlanCriteria{.LowerStandard = lower.Value,
                       .UpperStandard = upper.Value,
                       .LowerText = std::string(fields.LowerStandard),
                       .UpperText = std::string(fields.UpperStandard),
                       .UpperErrorLimit = fields.UpperErrorLevel,
                       .LowerErrorLimit = fields.LowerErrorLevel};
}

}  // namespace lqas

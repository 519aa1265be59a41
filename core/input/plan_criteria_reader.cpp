// SPDX-License-Identifier: MIT
#include "input/plan_criteria_reader.h"

#include "arithmetic/standard_positives.h"
#include "input/standard_number.h"

namespace lqas {

namespace {

// The calculator has always named the maximum with one decimal.
constexpr TQuotedNumber kCalculatorMaximum{.Units = kMaxStandardPercent * 10, .Decimals = 1};

// Rounding to Single keeps the order of the decimals, so only equal Singles
// can hide an exact order.
bool UpperBelowLower(const TNumberReading& lower, const TNumberReading& upper, const TPlanFields& fields,
                     TStandardOrder order) {
  // Different Singles settle the order in both modes. Under Exact, 50 and 49.99999999 give equal
  // Singles, so the texts decide and the upper one is found below.
  if (order == TStandardOrder::Single || upper.Value != lower.Value) return upper.Value < lower.Value;
  return StandardPositives(fields.UpperStandard).Below(StandardPositives(fields.LowerStandard));
}

}  // namespace

// The first refusal ends the reading, so the order of the steps decides which fault is shown: when
// neither text is a number, the lower one is named.
TCriteriaReading ReadPlanCriteria(const TPlanFields& fields, TStandardOrder order) {
  const TNumberReading lower = ReadStandardNumber(fields.LowerStandard);
  if (lower.Status == TNumberStatus::NotANumber)
    return FieldFault(TInputField::LowerStandard, TReason::NotANumber, TMessage::StandardNotANumberLower);
  if (lower.Status == TNumberStatus::Overflow) return TInputOverflow{.Field = TInputField::LowerStandard};

  const TNumberReading upper = ReadStandardNumber(fields.UpperStandard);
  if (upper.Status == TNumberStatus::NotANumber)
    return FieldFault(TInputField::UpperStandard, TReason::NotANumber, TMessage::StandardNotANumberUpper);
  if (upper.Status == TNumberStatus::Overflow) return TInputOverflow{.Field = TInputField::UpperStandard};

  // Comes before the maximum: 120 and 110 are refused for their order, 50 and 120 for the maximum.
  if (UpperBelowLower(lower, upper, fields, order))
    return FieldFault(TInputField::UpperStandard, TReason::UpperBelowLower, TMessage::UpperBelowLower);
  if (upper.Value > kMaxStandardPercent)
    return FieldFault(TInputField::UpperStandard, TReason::UpperAboveMaximum, TMessage::UpperAboveMaximum,
                      {.Max = kCalculatorMaximum});
  // Past this check the values keep 0 <= lower <= upper <= kMaxStandardPercent.
  if (lower.Value < 0)
    return FieldFault(TInputField::LowerStandard, TReason::LowerBelowZero, TMessage::LowerBelowZero);

  // The texts are copied into strings, so the criteria do not depend on the views in fields.
  return TPlanCriteria{.LowerStandard = lower.Value,
                       .UpperStandard = upper.Value,
                       .LowerText = std::string(fields.LowerStandard),
                       .UpperText = std::string(fields.UpperStandard),
                       .UpperErrorLimit = fields.UpperErrorLevel,
                       .LowerErrorLimit = fields.LowerErrorLevel};
}

// Only the field is taken over; the message is made again from its id, so that it can be worded in
// other languages.
TFieldFault OverflowFault(const TInputOverflow& overflow) {
  return FieldFault(overflow.Field, TReason::Overflow, TMessage::Overflow);
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "input/plan_criteria_reader.h"

#include "input/standard_number.h"

namespace lqas {

TCriteriaReading ReadPlanCriteria(const TPlanFields& fields) {
  const TNumberReading lower = ReadStandardNumber(fields.LowerStandard);
  if (lower.Status == TNumberStatus::NotANumber)
    return TInputRejection{TInputField::LowerStandard, TReason::NotANumber,
                           "You must specify a number (%) for the lower level."};
  if (lower.Status == TNumberStatus::Overflow) return TInputOverflow{.Field = TInputField::LowerStandard};

  const TNumberReading upper = ReadStandardNumber(fields.UpperStandard);
  if (upper.Status == TNumberStatus::NotANumber)
    return TInputRejection{TInputField::UpperStandard, TReason::NotANumber,
                           "You must specify a number (%) for the upper level."};
  if (upper.Status == TNumberStatus::Overflow) return TInputOverflow{.Field = TInputField::UpperStandard};

  if (upper.Value < lower.Value)
    return TInputRejection{TInputField::UpperStandard, TReason::UpperBelowLower,
                           "Upper level may not be less than lower level."};
  if (upper.Value > kMaxStandardPercent)
    return TInputRejection{TInputField::UpperStandard, TReason::UpperAboveMaximum,
                           "Upper level may not exceed 99.0%."};
  if (lower.Value < 0)
    return TInputRejection{TInputField::LowerStandard, TReason::LowerBelowZero,
                           "You cannot enter percentages below zero"};

  return TPlanCriteria{.LowerStandard = lower.Value,
                       .UpperStandard = upper.Value,
                       .LowerText = std::string(fields.LowerStandard),
                       .UpperText = std::string(fields.UpperStandard),
                       .UpperErrorLimit = fields.UpperErrorLevel,
                       .LowerErrorLimit = fields.LowerErrorLevel};
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "input/plan_criteria_reader.h"

#include "input/standard_number.h"

namespace lqas {

TCriteriaReading ReadPlanCriteria(const TPlanFields& fields) {
  const TNumberReading lower = ReadStandardNumber(fields.LowerStandard);
  if (lower.Status == TNumberStatus::NotANumber)
    return TInputRejection{"You must specify a number (%) for the lower level.", TInputField::LowerStandard};
  if (lower.Status == TNumberStatus::Overflow) return TInputOverflow{};

  const TNumberReading upper = ReadStandardNumber(fields.UpperStandard);
  if (upper.Status == TNumberStatus::NotANumber)
    return TInputRejection{"You must specify a number (%) for the upper level.", TInputField::UpperStandard};
  if (upper.Status == TNumberStatus::Overflow) return TInputOverflow{};

  if (upper.Value < lower.Value)
    return TInputRejection{"Upper level may not be less than lower level.", TInputField::UpperStandard};
  if (upper.Value > 99)
    return TInputRejection{"Upper level may not exceed 99.0%.", TInputField::UpperStandard};
  if (lower.Value < 0)
    return TInputRejection{"You cannot enter percentages below zero", TInputField::LowerStandard};

  return TPlanCriteria{.LowerStandard = lower.Value,
                       .UpperStandard = upper.Value,
                       .LowerText = std::string(fields.LowerStandard),
                       .UpperText = std::string(fields.UpperStandard),
                       .UpperErrorLimit = fields.UpperErrorLevel,
                       .LowerErrorLimit = fields.LowerErrorLevel};
}

}  // namespace lqas

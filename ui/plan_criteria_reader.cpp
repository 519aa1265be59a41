/*
 * Turns two typed percentage levels into plan criteria by parsing them and then checking their
 * range, returning at the first failure so that the caller gets exactly one outcome: criteria, a
 * rejection that names a field, or an overflow.
 */
#include "ui/plan_criteria_reader.h"

#include "ui/standard_number.h"

namespace lqas {

TCriteriaReading ReadPlanCriteria(std::string_view lowerText, std::string_view upperText,
                                  std::int32_t upperErrorValue, std::int32_t lowerErrorValue) {
  const TNumberReading lower = ReadStandardNumber(lowerText);
  if (lower.Status == TNumberStatus::NotANumber)
    return TInputRejection{"You must specify a number (%) for the lower level.", TInputField::txtLower};
  if (lower.Status == TNumberStatus::Overflow) return TInputOverflow{};

  const TNumberReading upper = ReadStandardNumber(upperText);
  if (upper.Status == TNumberStatus::NotANumber)
    return TInputRejection{"You must specify a number (%) for the upper level.", TInputField::txtUpper};
  if (upper.Status == TNumberStatus::Overflow) return TInputOverflow{};

  // With the order settled here, one limit on upper and one on lower are enough for both. A lower
  // of -5 with an upper of 120 is reported for its upper level first.
  if (upper.Value < lower.Value)
    return TInputRejection{"Upper level may not be less than lower level.", TInputField::txtUpper};
  if (upper.Value > 99) return TInputRejection{"Upper level may not exceed 99.0%.", TInputField::txtUpper};
  if (lower.Value < 0)
    return TInputRejection{"You cannot enter percentages below zero", TInputField::txtLower};

  return TPlanCriteria{lower.Value,     upper.Value,    std::string(lowerText), std::string(upperText),
                       upperErrorValue, lowerErrorValue};
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "requests/rule_grid_text.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "calc/domain_limits.h"
#include "input/percent_text.h"
#include "input/population_text.h"
#include "input/whole_number_text.h"
#include "report/rule_report.h"
#include "requests/request_checks.h"
#include "requests/unread_fields.h"

namespace lqas {

namespace {

// What a percentage field says when its text is no percentage at all.
std::optional<TFieldFault> UnreadPercent(TInputField field) {
  // Each percentage field gets a message quoting a limit that helps retyping it. Any other field
  // yields nullopt, and ReadRuleGridText then keeps the message the check gave.
  switch (field) {
    case TInputField::FirstTarget:
    case TInputField::LastTarget:
      return FieldFault(field, TReason::NotANumber, TMessage::TargetUnread,
                        {.Max = TQuotedNumber{.Units = kMaxStandardPercent}});
    case TInputField::TargetStep:
      return FieldFault(field, TReason::NotANumber, TMessage::TargetStepUnread,
                        {.Min = PercentOfHundredths(kMinStepHundredths)});
    case TInputField::Gap:
      return FieldFault(field, TReason::NotANumber, TMessage::GapUnread,
                        {.Min = TQuotedNumber{}, .Max = PercentOfHundredths(kWholeHundredths)});
    default:
      return std::nullopt;
  }
}

}  // namespace

// Reads every field into a number, with kUnread (-1) for a text that gives none, lets
// CheckRuleGridRequest choose the first fault, and then rewords that fault if its field was
// unread. The order of faults is thus the check's alone.
std::variant<TRuleTableRequest, TFieldFault> ReadRuleGridText(const TRuleGridText& text) {
  // Population has its own reader because it may carry group separators and may be left out. Given
  // tells a missing population from one that was typed but could not be read.
  const TPopulationText population = ReadPopulationText(text.Population, text.GroupSeparator);
  // Plain digits out of range are a size, refused as out of range.
  const std::int64_t populationSize =
      population.Size.value_or(ReadWholeNumberText(text.Population).value_or(kUnread));
  const TRuleTableRequest request{
      .FirstSampleSize = WholeOrUnread(text.FirstSampleSize),
      .LastSampleSize = WholeOrUnread(text.LastSampleSize),
      .FirstTarget = HundredthsOrUnread(text.FirstTarget),
      .LastTarget = HundredthsOrUnread(text.LastTarget),
      .TargetStep = HundredthsOrUnread(text.TargetStep),
      .Gap = HundredthsOrUnread(text.Gap),
      .UpperErrorLevel = WholeOrUnread(text.UpperErrorLevel),
      .LowerErrorLevel = WholeOrUnread(text.LowerErrorLevel),
      .PopulationSize = population.Given ? std::optional<std::int64_t>(populationSize) : std::nullopt,
      .Convention = text.Convention};
  // The request passes through the check with kUnread still in it, so a later unread field cannot
  // overtake an earlier one that is out of range.
  std::optional<TFieldFault> fault = CheckRuleGridRequest(request);
  if (!fault) return request;
  // Tells whether the field at fault holds the marker and not a number that was typed and refused.
  // Population needs Given as well, since populationSize can be kUnread when no population was
  // given.
  const auto unread = [&](TInputField field) {
    switch (field) {
      case TInputField::FirstSampleSize:
        return request.FirstSampleSize == kUnread;
      case TInputField::LastSampleSize:
        return request.LastSampleSize == kUnread;
      case TInputField::FirstTarget:
        return request.FirstTarget == kUnread;
      case TInputField::LastTarget:
        return request.LastTarget == kUnread;
      case TInputField::TargetStep:
        return request.TargetStep == kUnread;
      case TInputField::Gap:
        return request.Gap == kUnread;
      case TInputField::UpperErrorLevel:
        return request.UpperErrorLevel == kUnread;
      case TInputField::LowerErrorLevel:
        return request.LowerErrorLevel == kUnread;
      case TInputField::Population:
        return population.Given && populationSize == kUnread;
      default:
        return false;
    }
  };
  // A number that was read but refused keeps the check's reason. An unread whole number changes
  // its reason and keeps its message, while an unread percentage has the whole fault replaced.
  if (unread(fault->Field)) {
    fault->Reason = TReason::NotANumber;
    if (auto unread = UnreadPercent(fault->Field)) fault = std::move(unread);
  }
  return std::move(*fault);
}

}  // namespace lqas

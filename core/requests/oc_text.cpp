// SPDX-License-Identifier: MIT
#include "requests/oc_text.h"

#include <limits>
#include <optional>

#include "input/percent_text.h"
#include "input/population_text.h"
#include "input/whole_number_text.h"
#include "requests/request_checks.h"
#include "requests/unread_fields.h"

namespace lqas {

// Reads a curve form's texts into a typed request and hands it to the same checks a typed request
// gets. A text that cannot be read becomes kUnread, and the field then fails its range check in
// the usual order. Afterwards the fault's reason is corrected to not-a-number if the field at
// fault held that marker.
TRequestResult<TOcTextRequest> ReadOcText(const TOcText& text) {
  const TPopulationText population = ReadPopulationText(text.Population, text.GroupSeparator);
  // Plain digits out of range are a size, refused as out of range.
  const std::int64_t populationSize =
      population.Size.value_or(ReadWholeNumberText(text.Population).value_or(kUnread));
  const TOcTextRequest reading{
      .Request = {.SampleSize = WholeOrUnread(text.SampleSize),
                  .DecisionRule = WholeOrUnread(text.DecisionRule),
                  .StepHundredths = HundredthsOrUnread(text.Step),
                  .PopulationSize =
                      population.Given ? std::optional<std::int64_t>(populationSize) : std::nullopt,
                  .LowerStandard = text.LowerStandard,
                  .UpperStandard = text.UpperStandard},
      .UpperErrorLevel = WholeOrUnread(text.UpperErrorLevel),
      .LowerErrorLevel = WholeOrUnread(text.LowerErrorLevel)};
  // The request's fields are checked before the error levels, so a bad step is reported ahead of a
  // bad error level.
  std::optional<TFieldFault> fault = CheckOcRequest(reading.Request);
  if (!fault) fault = CheckErrorLevels(reading.UpperErrorLevel, reading.LowerErrorLevel);
  if (!fault) return reading;
  // Asks about the field at fault alone: with n typed as 0 and d as letters, the fault is n's and
  // keeps its range reason. The standards fall to the default, since their texts are passed on as
  // typed and never become kUnread.
  const bool unread = [&] {
    switch (fault->Field) {
      case TInputField::SampleSize:
        return reading.Request.SampleSize == kUnread;
      case TInputField::DecisionRule:
        return reading.Request.DecisionRule == kUnread;
      case TInputField::Step:
        return reading.Request.StepHundredths == kUnread;
      case TInputField::UpperErrorLevel:
        return reading.UpperErrorLevel == kUnread;
      case TInputField::LowerErrorLevel:
        return reading.LowerErrorLevel == kUnread;
      case TInputField::Population:
        return population.Given && populationSize == kUnread;
      default:
        return false;
    }
  }();
  // The message and its quoted range stay as the check set them.
  if (unread) fault->Reason = TReason::NotANumber;
  return TRequestFault{std::move(*fault)};
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// Why an input is refused: the field at fault, a reason code and the
// English message. The codes and their names are stable, so that a front
// end or a translation can key on them instead of on the message.

#include <optional>
#include <string>
#include <string_view>

namespace lqas {

// Every field a request reads. The first two are the plan's standards, as
// the calculator window has always named them.
enum class TInputField {
  LowerStandard,
  UpperStandard,
  UpperErrorLevel,
  LowerErrorLevel,
  Population,
  SampleSize,
  DecisionRule,
  Step,
  FirstSampleSize,
  LastSampleSize,
  FirstTarget,
  LastTarget,
  TargetStep,
  Gap,
};

enum class TReason {
  NotANumber,  // a standard's text is not a number
  Overflow,    // a standard too large for Single
  UpperBelowLower,
  UpperAboveMaximum,  // above 99 %
  LowerBelowZero,
  ErrorLevelOutOfRange,
  PopulationOutOfRange,
  SampleSizeAbovePopulation,
  SampleSizeOutOfRange,
  DecisionRuleOutOfRange,  // below 0
  DecisionRuleAboveSampleSize,
  StepOutOfRange,
  SampleSizesReversed,
  TargetOutOfRange,
  TargetsReversed,
  TooManyTargets,
  GapOutOfRange,
};

// "lower-standard", "upper-below-lower": kebab case, never changed once
// released.
std::string_view FieldName(TInputField field);
std::string_view ReasonName(TReason reason);

// A fault that is one field's value beyond another's (d above n, n above
// the population): which is beyond which, so that a front end can word it
// with its own names for the two fields.
struct TExceedance {
  TInputField Larger, Limit;

  friend bool operator==(const TExceedance&, const TExceedance&) = default;
};

struct TFieldFault {
  TInputField Field;
  TReason Reason;
  std::string Message;
  std::optional<TExceedance> Exceeds{};

  friend bool operator==(const TFieldFault&, const TFieldFault&) = default;
};

}  // namespace lqas

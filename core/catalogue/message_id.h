// SPDX-License-Identifier: MIT
#pragma once

// Every text the catalogue holds, by a name that says what it words. The
// order is the catalogue's; the numbers are never stored or sent.

#include <cstdint>

namespace lqas {

enum class TMessage : std::uint8_t {
  // A field refused.
  StandardNotANumberLower,
  StandardNotANumberUpper,
  Overflow,
  UpperBelowLower,
  UpperAboveMaximum,
  LowerBelowZero,
  ErrorLevelOutOfRange,
  PopulationOutOfRange,
  SampleSizeOutOfRange,
  DecisionRuleBelowZero,
  DecisionRuleAboveSampleSize,
  StepOutOfRange,
  TargetStepTooSmall,
  SampleSizesReversed,
  TargetOutOfRange,
  TargetsReversed,
  TooManyTargets,
  GapOutOfRange,
  TargetUnread,
  TargetStepUnread,
  GapUnread,
  // Where in a file.
  LineColumn,
  Line,
  // What is wrong at a file's line.
  RowTooLong,
  FieldTooLong,
  ControlCharacter,
  TextAfterClosingQuote,
  QuoteInsideField,
  QuoteNeverClosed,
  FileEmpty,
  ColumnMissing,
  ColumnNamedTwice,
  WrongFieldCount,
  TooManySurveyAreas,
  NoSurveyAreas,
  NotAWholeNumber,
  SampleSizeTooSmall,
  SampleSizeTooLarge,
  PositivesNegative,
  PositivesAboveSampleSize,
  FilePopulationOutOfRange,
  SampleSizeAbovePopulation,
  TooManyListedAreas,
  NoListedAreas,
  AreaWithoutName,
  AreaListedTwice,
  TooManyIndicators,
  NoIndicators,
  IndicatorDefinedTwice,
  IndicatorWithoutName,
  IndicatorWithoutColumn,
  EmptyAnswerListed,
  AnswerListedTwice,
  NoPositiveAnswer,
  NoNegativeAnswer,
  ClassesNotTwoOrThree,
  TooManyRecords,
  TooManyTabulatedAreas,
  NoRecords,
  RecordsColumnMissing,
  RecordWithoutArea,
  AreaNotListed,
  AnswerInNoList,
  TooManyAnswers,
  PopulationBelowSampleSize,
  CountCancelled,
  ReadCancelled,
  // An option of the command line refused, named by its option.
  OptionExceeds,
  OptionWholeNumberRange,
  // SLEAC coverage: its table, its recovering factor and the standards' warning.
  SleacCountTooLarge,
  CasesAbovePopulation,
  RecoveringFactorOutOfRange,
  StandardsCloseTogether,
};

}  // namespace lqas

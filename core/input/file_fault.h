// SPDX-License-Identifier: MIT
#pragma once

// Why a line of a file is refused: where (line, column), a reason code,
// the values the message quotes, and the English message the catalogue
// words from them; every language's words come from the code and the
// values alone. The codes' names are stable, as the field faults' are.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/input_fault.h"

namespace lqas {

enum class TFileReason {
  // The CSV itself.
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
  // A table of counted areas.
  TooManySurveyAreas,
  NoSurveyAreas,
  NotAWholeNumber,
  SampleSizeTooSmall,
  SampleSizeTooLarge,
  PositivesNegative,
  PositivesAboveSampleSize,
  PopulationOutOfRange,
  SampleSizeAbovePopulation,
  // An areas file.
  TooManyListedAreas,
  NoListedAreas,
  AreaWithoutName,
  AreaListedTwice,
  // An indicators file.
  TooManyIndicators,
  NoIndicators,
  IndicatorDefinedTwice,
  IndicatorWithoutName,
  IndicatorWithoutColumn,
  EmptyAnswerListed,
  AnswerListedTwice,
  NoPositiveAnswer,
  NoNegativeAnswer,
  StandardRefused,  // the indicator's standard, with the field fault in Standard
  ClassesNotTwoOrThree,
  // A records file, read against its indicators and areas.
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
  // A SLEAC table.
  SleacCountTooLarge,
  CasesAbovePopulation,
  // A table of areas sampled in clusters.
  SampleSizeNotWholeClusters,
  SampleSizeNotClustersTimesPerCluster,
  ClustersNotPositive,
};
// The last reason, for code that walks them all: move it with each new value.
inline constexpr TFileReason kLastFileReason = TFileReason::ClustersNotPositive;

// Line and column are 1-based; column 0 when the fault is the whole line.
struct TCsvFault {
  std::int64_t Line = 0, Column = 0;
  TFileReason Reason = TFileReason::FileEmpty;
  std::vector<std::string> Values;
  std::string Message;
  std::optional<TFieldFault> Standard{};

  friend bool operator==(const TCsvFault&, const TCsvFault&) = default;
};

// The files a request reads, for naming the one at fault: a survey's table
// of counted areas, or the three a tabulation reads.
enum class TFaultFile { Records, Indicators, Areas, SurveyTable };

// A fault in one of a request's files.
struct TFileFault {
  TFaultFile File = TFaultFile::Records;
  TCsvFault Fault;

  friend bool operator==(const TFileFault&, const TFileFault&) = default;
};

// The fault with its English message made from the reason's template.
TCsvFault CsvFault(std::int64_t line, std::int64_t column, TFileReason reason,
                   std::vector<std::string> values = {});

// What is wrong at the line, in a catalogue language: the standard's own
// words where the fault is its standard's.
std::string FileFaultWords(const TCsvFault& fault, std::size_t language);

// "line 4, column 2: …", or "line 4: …" for a whole line, in a catalogue
// language.
std::string CsvFaultWords(const TCsvFault& fault, std::size_t language);

// "column-missing", "answer-in-no-list": kebab case, never changed once
// released.
std::string_view FileReasonName(TFileReason reason);

// A quoted text as a message shows it: its first kQuotedFieldPrefixBytes,
// cut where a character starts, and "…" when there was more.
std::string FieldPrefix(std::string_view text);

// A header's columns as a missing column's message lists them, so that a
// mistyped name can be put right: "\"area\", \"age\"", each name a
// FieldPrefix, and "…" after the first kListedColumnNames.
inline constexpr std::size_t kListedColumnNames = 12;
std::string ListedColumns(const std::vector<std::string>& names);

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "input/file_fault.h"

#include <array>
#include <utility>

#include "calc/domain_limits.h"

namespace lqas {

namespace {

struct TFileReasonText {
  TFileReason Reason;
  std::string_view Name, English;
};

// In the enum's order, which FileFaultText relies on (checked below).
constexpr std::array<TFileReasonText, 45> kReasons = {{
    {TFileReason::RowTooLong, "row-too-long", "the row is longer than {1} bytes"},
    {TFileReason::FieldTooLong, "field-too-long", "the field is longer than {1} bytes"},
    {TFileReason::ControlCharacter, "control-character", "a control character ({1}) is not allowed"},
    {TFileReason::TextAfterClosingQuote, "text-after-closing-quote",
     "text after the closing quote of a quoted field"},
    {TFileReason::QuoteInsideField, "quote-inside-field",
     "a quote inside a field that does not start with one"},
    {TFileReason::QuoteNeverClosed, "quote-never-closed", "a quoted field is never closed"},
    {TFileReason::FileEmpty, "file-empty", "the file is empty"},
    {TFileReason::ColumnMissing, "column-missing", "the header has no column \"{1}\" (its columns are {2})"},
    {TFileReason::ColumnNamedTwice, "column-named-twice",
     "the header names the column \"{1}\" twice, in column {2} and here"},
    {TFileReason::WrongFieldCount, "wrong-field-count", "expected {1} fields as in the header, found {2}"},
    {TFileReason::TooManySurveyAreas, "too-many-survey-areas", "the table has more than {1} areas"},
    {TFileReason::NoSurveyAreas, "no-survey-areas", "the table has a header but no areas"},
    {TFileReason::NotAWholeNumber, "not-a-whole-number", "{1} \"{2}\" is not a whole number"},
    {TFileReason::SampleSizeTooSmall, "sample-size-too-small", "n must be at least {1}"},
    {TFileReason::SampleSizeTooLarge, "sample-size-too-large", "n must be at most {1}"},
    {TFileReason::PositivesNegative, "positives-negative", "positives may not be negative"},
    {TFileReason::PositivesAboveSampleSize, "positives-above-sample-size", "positives may not exceed n"},
    {TFileReason::PopulationOutOfRange, "population-out-of-range", "population must be from {1} to {2}"},
    {TFileReason::SampleSizeAbovePopulation, "sample-size-above-population",
     "n may not exceed the population"},
    {TFileReason::TooManyListedAreas, "too-many-listed-areas", "the file has more than {1} areas"},
    {TFileReason::NoListedAreas, "no-listed-areas", "the file has a header but no areas"},
    {TFileReason::AreaWithoutName, "area-without-name", "the area has no name"},
    {TFileReason::AreaListedTwice, "area-listed-twice", "the area \"{1}\" is already listed on line {2}"},
    {TFileReason::TooManyIndicators, "too-many-indicators", "the file has more than {1} indicators"},
    {TFileReason::NoIndicators, "no-indicators", "the file has a header but no indicators"},
    {TFileReason::IndicatorDefinedTwice, "indicator-defined-twice",
     "the indicator \"{1}\" is already defined on line {2}"},
    {TFileReason::IndicatorWithoutName, "indicator-without-name", "the indicator has no name"},
    {TFileReason::IndicatorWithoutColumn, "indicator-without-column",
     "the indicator names no records column"},
    {TFileReason::EmptyAnswerListed, "empty-answer-listed",
     "an empty answer in the list (a blank answer is always excluded)"},
    {TFileReason::AnswerListedTwice, "answer-listed-twice", "the answer \"{1}\" is already listed as {2}"},
    {TFileReason::NoPositiveAnswer, "no-positive-answer", "no answer is listed as positive"},
    {TFileReason::NoNegativeAnswer, "no-negative-answer", "no answer is listed as negative"},
    {TFileReason::StandardRefused, "standard-refused", "{1}"},
    {TFileReason::ClassesNotTwoOrThree, "classes-not-two-or-three", "classes \"{1}\" is neither 2 nor 3"},
    {TFileReason::TooManyRecords, "too-many-records", "the file has more than {1} records"},
    {TFileReason::TooManyTabulatedAreas, "too-many-tabulated-areas",
     "the records name more than {1} areas, the most a tabulation of {2} indicators holds ({3} cells)"},
    {TFileReason::NoRecords, "no-records", "the file has a header but no records"},
    {TFileReason::RecordsColumnMissing, "records-column-missing",
     "the records have no column \"{1}\" (their columns are {2})"},
    {TFileReason::RecordWithoutArea, "record-without-area", "the record names no area"},
    {TFileReason::AreaNotListed, "area-not-listed", "the area \"{1}\" is not in the areas file"},
    {TFileReason::AnswerInNoList, "answer-in-no-list",
     "the answer \"{1}\" in the column \"{2}\" is in none of the lists of the indicator \"{3}\""},
    {TFileReason::TooManyAnswers, "too-many-answers",
     "the area \"{1}\" has more than {2} answers for the indicator \"{3}\""},
    {TFileReason::PopulationBelowSampleSize, "population-below-sample-size",
     "the population {1} of the area \"{2}\" is below its n of {3} for the indicator \"{4}\""},
    {TFileReason::CountCancelled, "count-cancelled", "the count was cancelled"},
    {TFileReason::ReadCancelled, "read-cancelled", "the read was cancelled"},
}};

constexpr bool InEnumOrder() {
  for (std::size_t k = 0; k < kReasons.size(); ++k)
    if (static_cast<std::size_t>(kReasons[k].Reason) != k) return false;
  return static_cast<std::size_t>(TFileReason::ReadCancelled) + 1 == kReasons.size();
}
static_assert(InEnumOrder(), "kReasons lists every reason once, in the enum's order");

const TFileReasonText& Entry(TFileReason reason) { return kReasons[static_cast<std::size_t>(reason)]; }

// "{k}" replaced by the k-th value; a place without a value is left as it
// stands, so that a missing value shows instead of vanishing.
std::string Filled(std::string_view english, const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t at = 0; at < english.size();) {
    if (english[at] == '{' && at + 2 < english.size() && english[at + 2] == '}' && english[at + 1] >= '1' &&
        english[at + 1] <= '9') {
      const std::size_t k = static_cast<std::size_t>(english[at + 1] - '1');
      if (k < values.size()) {
        text += values[k];
        at += 3;
        continue;
      }
    }
    text += english[at++];
  }
  return text;
}

}  // namespace

TCsvFault CsvFault(std::int64_t line, std::int64_t column, TFileReason reason,
                   std::vector<std::string> values) {
  std::string message = Filled(Entry(reason).English, values);
  return {.Line = line,
          .Column = column,
          .Reason = reason,
          .Values = std::move(values),
          .Message = std::move(message)};
}

std::string_view FileFaultTemplate(TFileReason reason) { return Entry(reason).English; }

std::string_view FileReasonName(TFileReason reason) { return Entry(reason).Name; }

std::string FieldPrefix(std::string_view text) {
  if (text.size() <= kQuotedFieldPrefixBytes) return std::string(text);
  std::size_t cut = kQuotedFieldPrefixBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "…";
}

std::string ListedColumns(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) list += ", ";
    if (k == kListedColumnNames) return list + "…";
    list += "\"" + FieldPrefix(names[k]) + "\"";
  }
  return list;
}

}  // namespace lqas

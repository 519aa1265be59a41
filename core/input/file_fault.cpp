// SPDX-License-Identifier: MIT
#include "input/file_fault.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <utility>
#include <variant>

#include "calc/domain_limits.h"
#include "catalogue/catalogue.h"
#include "catalogue/message_filling.h"

namespace lqas {

namespace {

// A value a message quotes, by its name in the catalogue's texts; a
// number is shown in each language's notation, any other value as it is.
struct TValueName {
  std::string_view Name;
  bool Number = false;
};
// Lets a table row say {"max", kNumber} where a bare true would not show what it marks.
constexpr bool kNumber = true;

// One row of the table below. Values pairs with a fault's own values by position alone: Values[k]
// names the k-th string given to CsvFault, so the order here must be the order in which the code
// raising the fault lists them. Swapping two would still compile and put each value in the other's
// place in the message.
struct TFileReasonText {
  TFileReason Reason;
  std::string_view Name;
  // None for the one reason whose words are its standard's own.
  std::optional<TMessage> Message;
  // Four is the most a row uses (population, area, n, indicator); unused slots keep an empty name.
  // Words fills an array of the same length, so the two sizes must grow together.
  std::array<TValueName, 4> Values{};
};

// In the enum's order, which Entry relies on (checked below).
constexpr std::array<TFileReasonText, 50> kReasons = {{
    {TFileReason::RowTooLong, "row-too-long", TMessage::RowTooLong, {{{"bytes", kNumber}}}},
    {TFileReason::FieldTooLong, "field-too-long", TMessage::FieldTooLong, {{{"bytes", kNumber}}}},
    {TFileReason::ControlCharacter, "control-character", TMessage::ControlCharacter, {{{"character"}}}},
    {TFileReason::TextAfterClosingQuote, "text-after-closing-quote", TMessage::TextAfterClosingQuote, {}},
    {TFileReason::QuoteInsideField, "quote-inside-field", TMessage::QuoteInsideField, {}},
    {TFileReason::QuoteNeverClosed, "quote-never-closed", TMessage::QuoteNeverClosed, {}},
    {TFileReason::FileEmpty, "file-empty", TMessage::FileEmpty, {}},
    {TFileReason::ColumnMissing, "column-missing", TMessage::ColumnMissing, {{{"column"}, {"columns"}}}},
    {TFileReason::ColumnNamedTwice,
     "column-named-twice",
     TMessage::ColumnNamedTwice,
     {{{"column"}, {"earlier", kNumber}}}},
    {TFileReason::WrongFieldCount,
     "wrong-field-count",
     TMessage::WrongFieldCount,
     {{{"expected", kNumber}, {"found", kNumber}}}},
    {TFileReason::TooManySurveyAreas,
     "too-many-survey-areas",
     TMessage::TooManySurveyAreas,
     {{{"max", kNumber}}}},
    {TFileReason::NoSurveyAreas, "no-survey-areas", TMessage::NoSurveyAreas, {}},
    {TFileReason::NotAWholeNumber,
     "not-a-whole-number",
     TMessage::NotAWholeNumber,
     {{{"column"}, {"value"}}}},
    {TFileReason::SampleSizeTooSmall,
     "sample-size-too-small",
     TMessage::SampleSizeTooSmall,
     {{{"min", kNumber}}}},
    {TFileReason::SampleSizeTooLarge,
     "sample-size-too-large",
     TMessage::SampleSizeTooLarge,
     {{{"max", kNumber}}}},
    {TFileReason::PositivesNegative, "positives-negative", TMessage::PositivesNegative, {}},
    {TFileReason::PositivesAboveSampleSize,
     "positives-above-sample-size",
     TMessage::PositivesAboveSampleSize,
     {}},
    {TFileReason::PopulationOutOfRange,
     "population-out-of-range",
     TMessage::FilePopulationOutOfRange,
     {{{"min", kNumber}, {"max", kNumber}}}},
    {TFileReason::SampleSizeAbovePopulation,
     "sample-size-above-population",
     TMessage::SampleSizeAbovePopulation,
     {}},
    {TFileReason::TooManyListedAreas,
     "too-many-listed-areas",
     TMessage::TooManyListedAreas,
     {{{"max", kNumber}}}},
    {TFileReason::NoListedAreas, "no-listed-areas", TMessage::NoListedAreas, {}},
    {TFileReason::AreaWithoutName, "area-without-name", TMessage::AreaWithoutName, {}},
    {TFileReason::AreaListedTwice,
     "area-listed-twice",
     TMessage::AreaListedTwice,
     {{{"area"}, {"line", kNumber}}}},
    {TFileReason::TooManyIndicators,
     "too-many-indicators",
     TMessage::TooManyIndicators,
     {{{"max", kNumber}}}},
    {TFileReason::NoIndicators, "no-indicators", TMessage::NoIndicators, {}},
    {TFileReason::IndicatorDefinedTwice,
     "indicator-defined-twice",
     TMessage::IndicatorDefinedTwice,
     {{{"indicator"}, {"line", kNumber}}}},
    {TFileReason::IndicatorWithoutName, "indicator-without-name", TMessage::IndicatorWithoutName, {}},
    {TFileReason::IndicatorWithoutColumn, "indicator-without-column", TMessage::IndicatorWithoutColumn, {}},
    {TFileReason::EmptyAnswerListed, "empty-answer-listed", TMessage::EmptyAnswerListed, {}},
    {TFileReason::AnswerListedTwice,
     "answer-listed-twice",
     TMessage::AnswerListedTwice,
     {{{"answer"}, {"list"}}}},
    {TFileReason::NoPositiveAnswer, "no-positive-answer", TMessage::NoPositiveAnswer, {}},
    {TFileReason::NoNegativeAnswer, "no-negative-answer", TMessage::NoNegativeAnswer, {}},
    {TFileReason::StandardRefused, "standard-refused", std::nullopt, {}},
    {TFileReason::ClassesNotTwoOrThree,
     "classes-not-two-or-three",
     TMessage::ClassesNotTwoOrThree,
     {{{"value"}}}},
    {TFileReason::TooManyRecords, "too-many-records", TMessage::TooManyRecords, {{{"max", kNumber}}}},
    {TFileReason::TooManyTabulatedAreas,
     "too-many-tabulated-areas",
     TMessage::TooManyTabulatedAreas,
     {{{"areas", kNumber}, {"indicators", kNumber}, {"cells", kNumber}}}},
    {TFileReason::NoRecords, "no-records", TMessage::NoRecords, {}},
    {TFileReason::RecordsColumnMissing,
     "records-column-missing",
     TMessage::RecordsColumnMissing,
     {{{"column"}, {"columns"}}}},
    {TFileReason::RecordWithoutArea, "record-without-area", TMessage::RecordWithoutArea, {}},
    {TFileReason::AreaNotListed, "area-not-listed", TMessage::AreaNotListed, {{{"area"}}}},
    {TFileReason::AnswerInNoList,
     "answer-in-no-list",
     TMessage::AnswerInNoList,
     {{{"answer"}, {"column"}, {"indicator"}}}},
    {TFileReason::TooManyAnswers,
     "too-many-answers",
     TMessage::TooManyAnswers,
     {{{"area"}, {"max", kNumber}, {"indicator"}}}},
    {TFileReason::PopulationBelowSampleSize,
     "population-below-sample-size",
     TMessage::PopulationBelowSampleSize,
     {{{"population", kNumber}, {"area"}, {"n", kNumber}, {"indicator"}}}},
    {TFileReason::CountCancelled, "count-cancelled", TMessage::CountCancelled, {}},
    {TFileReason::ReadCancelled, "read-cancelled", TMessage::ReadCancelled, {}},
    // A SLEAC table.
    {TFileReason::SleacCountTooLarge,
     "sleac-count-too-large",
     TMessage::SleacCountTooLarge,
     {{{"column"}, {"max", kNumber}}}},
    {TFileReason::CasesAbovePopulation,
     "cases-above-population",
     TMessage::CasesAbovePopulation,
     {{{"cases", kNumber}}}},
    // A table of areas sampled in clusters.
    {TFileReason::SampleSizeNotWholeClusters,
     "sample-size-not-whole-clusters",
     TMessage::SampleSizeNotWholeClusters,
     {{{"per_cluster", kNumber}}}},
    {TFileReason::SampleSizeNotClustersTimesPerCluster,
     "sample-size-not-clusters-times-per-cluster",
     TMessage::SampleSizeNotClustersTimesPerCluster,
     {{{"clusters", kNumber}, {"per_cluster", kNumber}, {"expected", kNumber}}}},
    {TFileReason::ClustersNotPositive, "clusters-not-positive", TMessage::ClustersNotPositive, {}},
}};

// Proves at compile time that row k holds the reason whose number is k. A row left out is caught
// as well: the array's length is fixed, so its last element would be zeroed, and its Reason, 0,
// would not match its index.
constexpr bool InEnumOrder() {
  for (std::size_t k = 0; k < kReasons.size(); ++k)
    if (static_cast<std::size_t>(kReasons[k].Reason) != k) return false;
  // Ties the table's length to the last reason. One added to the enum after ClustersNotPositive
  // must be named here in its place, or the check would pass while Entry read beyond the table.
  return static_cast<std::size_t>(TFileReason::ClustersNotPositive) + 1 == kReasons.size();
}
static_assert(InEnumOrder(), "kReasons lists every reason once, in the enum's order");

// A plain index with no search or bounds check: reason must be one of the enum's own values, not a
// number cast from elsewhere.
const TFileReasonText& Entry(TFileReason reason) { return kReasons[static_cast<std::size_t>(reason)]; }

// A number's value where the text is one in the core's digits, else the
// text itself.
std::variant<std::string_view, TQuotedNumber> Shown(const std::string& value, bool number) {
  // The parsed number is used only if the column is marked as one, the whole text was consumed and
  // writing the number out gives the same text. "250" passes; "12a" stops early, and "007" would
  // come back as "7", so both are quoted as they stand, as is an area named "12".
  std::int64_t whole = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), whole);
  if (number && error == std::errc() && end == value.data() + value.size() && std::to_string(whole) == value)
    return TQuotedNumber{.Units = whole};
  // A view into the caller's string, not a copy: the fault's values must stay alive until the
  // message is filled.
  return std::string_view(value);
}

// Words a fault from its reason and values alone, so the same fault can be worded again in another
// language. It leaves out the line and column, which CsvFaultWords puts around the result.
std::string Words(const TCsvFault& fault, std::size_t language) {
  const TFileReasonText& entry = Entry(fault.Reason);
  // A reason without a message carries its finished words as the first value, returned unchanged
  // whatever the language; with no values the result is empty.
  if (!entry.Message) return fault.Values.empty() ? std::string() : fault.Values.front();
  std::array<TMessageValue, 4> values;
  // The smaller of the two sizes keeps both arrays in range: values beyond the fourth are dropped,
  // and with fewer than four only the filled slots are passed on.
  const std::size_t count = std::min(fault.Values.size(), values.size());
  for (std::size_t k = 0; k < count; ++k)
    values[k] = {.Name = entry.Values[k].Name, .Value = Shown(fault.Values[k], entry.Values[k].Number)};
  return FilledMessage(*entry.Message, language, std::span(values.data(), count));
}

}  // namespace

// Builds a fault with its English message already filled in. A line or column counts from 1, and
// column 0 stands for the whole line. Message is set last because Words reads the reason and
// values from the fault itself, values having been moved into it by then.
TCsvFault CsvFault(std::int64_t line, std::int64_t column, TFileReason reason,
                   std::vector<std::string> values) {
  TCsvFault fault{
      .Line = line, .Column = column, .Reason = reason, .Values = std::move(values), .Message = {}};
  fault.Message = Words(fault, kEnglishColumn);
  return fault;
}

// A fault that carries a standard's own fault is worded from that, in the language asked for;
// going through Words would give a reason without a message in the one wording stored in its
// values.
std::string FileFaultWords(const TCsvFault& fault, std::size_t language) {
  if (fault.Standard) return FieldFaultWords(*fault.Standard, language);
  return Words(fault, language);
}

std::string CsvFaultWords(const TCsvFault& fault, std::size_t language) {
  const std::string what = FileFaultWords(fault, language);
  // Passed as numbers rather than text so that they follow the language's notation, like the
  // numbers inside the fault.
  const TQuotedNumber line{.Units = fault.Line}, at{.Units = fault.Column};
  if (fault.Column > 0) {
    const std::array<TMessageValue, 3> values{
        {{.Name = "line", .Value = line}, {.Name = "column", .Value = at}, {.Name = "fault", .Value = what}}};
    return FilledMessage(TMessage::LineColumn, language, values);
  }
  const std::array<TMessageValue, 2> values{
      {{.Name = "line", .Value = line}, {.Name = "fault", .Value = what}}};
  return FilledMessage(TMessage::Line, language, values);
}

// The same in every language, unlike the words. The view points at a literal in the table, so it
// stays valid for the whole run.
std::string_view FileReasonName(TFileReason reason) { return Entry(reason).Name; }

// Shortens a field for quoting without splitting a UTF-8 character. The limit counts bytes of the
// field; the ellipsis comes on top of it.
std::string FieldPrefix(std::string_view text) {
  if (text.size() <= kQuotedFieldPrefixBytes) return std::string(text);
  // text[cut] is the first byte left out. While it is a continuation byte (10xxxxxx) the cut lies
  // inside a character and moves back: for "€", E2 82 AC, with the cut at AC, it passes 82 and
  // stops at E2, dropping the whole character.
  std::size_t cut = kQuotedFieldPrefixBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "…";
}

// Quotes a header's names for a message, bounded both ways: each name by FieldPrefix, their number
// by kListedColumnNames. No names give an empty string.
std::string ListedColumns(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) list += ", ";
    // Looked at only when a further name exists, so a header with exactly the limit ends without
    // an ellipsis. The comma is already added: were the limit 2, names a, b and c would give "a",
    // "b", ….
    if (k == kListedColumnNames) return list + "…";
    list += "\"" + FieldPrefix(names[k]) + "\"";
  }
  return list;
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "input/indicator_definitions_reader.h"

#include <array>

#include "calc/domain_limits.h"
#include "input/answer_text.h"
#include "input/csv_header.h"
#include "input/plan_criteria_reader.h"

namespace lqas {

namespace {

// Turns the text of an indicators CSV into a list of definitions, stopping at the first row it
// refuses. Read takes the header from the scanner, finds the place of each column, and passes
// every later record to ReadRow, which fills one definition with the help of ReadAnswers and
// ReadStandards. The row methods find their fields through columns_ and width_, so they may run
// only once the header has set both.
enum TColumn : std::size_t { kName, kColumn, kPositive, kNegative, kExcluded, kLower, kUpper, kClasses };

// Stands in the order of TColumn, whose values index the places found for these columns: move or
// add an entry in both together. The entries marked false may be missing from the header.
constexpr std::array<TCsvColumn, 8> kColumns = {{{"indicator"},
                                                 {"column"},
                                                 {"positive"},
                                                 {"negative"},
                                                 {"excluded", false},
                                                 {"lower"},
                                                 {"upper"},
                                                 {"classes", false}}};

// Indexed by the value of TAnswerKind, so the order must follow that enum's.
constexpr std::array<const char*, 3> kKindNames = {"positive", "negative", "excluded"};

// The answers of a list as FormatIndicatorsFile writes them: "|" between
// two, "||" for a "|" inside one. Read from the left, so that an answer
// the writer set apart by a space (one beginning or ending with "|")
// keeps its own. A list without "||" reads as it always did, since a "||"
// was an empty answer, refused.
std::vector<std::string> ListedAnswers(std::string_view list) {
  // Starts with one empty answer, so that back() is valid from the first character. "a||b|c" gives
  // "a|b" and "c"; "a|||b" gives "a|" and "b"; a single "|" at the end leaves an empty last
  // answer, which ReadAnswers refuses.
  std::vector<std::string> answers(1);
  for (std::size_t k = 0; k < list.size(); ++k) {
    if (list[k] != '|') {
      answers.back() += list[k];
    } else if (k + 1 < list.size() && list[k + 1] == '|') {
      answers.back() += '|';
      // Steps over the second "|" of the pair, which would otherwise be read again as a separator.
      ++k;
    } else {
      answers.emplace_back();
    }
  }
  return answers;
}

class IndicatorsReader {
 public:
  explicit IndicatorsReader(std::string_view text)
      : scanner_(text, {.MaxRowBytes = kMaxIndicatorsRowBytes, .MaxFieldBytes = kMaxIndicatorsFieldBytes}) {}

  TIndicatorReading Read() {
    TCsvRecord header;
    // Next gives false both for a fault and for a text without records; with no fault set, the
    // file is empty.
    if (!scanner_.Next(header, fault_)) return fault_.value_or(CsvFault(1, 0, TFileReason::FileEmpty));
    auto found = FindCsvColumns(header, kColumns);
    if (auto* fault = std::get_if<TCsvFault>(&found)) return *fault;
    columns_ = std::get<TCsvColumns>(found);
    width_ = header.Fields.size();
    std::vector<TIndicatorDefinition> definitions;
    TCsvRecord record;
    while (scanner_.Next(record, fault_)) {
      // Checked once a further record has been read, so exactly kMaxIndicators rows pass and the
      // fault names the first row beyond them.
      if (static_cast<std::int64_t>(definitions.size()) == kMaxIndicators)
        return CsvFault(record.Line, 0, TFileReason::TooManyIndicators, {std::to_string(kMaxIndicators)});
      TIndicatorDefinition definition;
      if (auto fault = ReadRow(record, definition)) return *fault;
      // Names are compared as trimmed, with case counting, and the fault quotes the line of the
      // earlier row.
      for (const TIndicatorDefinition& earlier : definitions)
        if (earlier.Name == definition.Name)
          return At(record, kName, TFileReason::IndicatorDefinedTwice,
                    {FieldPrefix(definition.Name), std::to_string(earlier.Line)});
      definitions.push_back(std::move(definition));
    }
    // The loop also ends when the scanner meets a fault, so this comes before the rows are taken
    // as the whole file.
    if (fault_) return *fault_;
    if (definitions.empty()) return CsvFault(header.Line + 1, 0, TFileReason::NoIndicators);
    return definitions;
  }

 private:
  TCsvFault At(const TCsvRecord& record, TColumn column, TFileReason reason,
               std::vector<std::string> values = {}) const {
    // Places count from 0 and fault columns from 1. The column must be one the header has: an
    // optional one is named here only after a value was read from it.
    return CsvFault(record.Line, static_cast<std::int64_t>(*columns_[column]) + 1, reason, std::move(values));
  }

  // The standard's own fault, kept whole for a front end to word.
  TCsvFault AtStandard(const TCsvRecord& record, TFieldFault standard) const {
    // Any field other than the lower standard points at the upper column. The message is copied
    // into the values here, before the next statement moves the standard away.
    TCsvFault fault = At(record, standard.Field == TInputField::LowerStandard ? kLower : kUpper,
                         TFileReason::StandardRefused, {standard.Message});
    fault.Standard = std::move(standard);
    return fault;
  }

  std::string_view Field(const TCsvRecord& record, TColumn column) const {
    // A missing optional column reads as an empty field, so callers need not tell the two apart.
    return columns_[column] ? TrimmedField(record.Fields[*columns_[column]]) : std::string_view{};
  }

  std::optional<TCsvFault> ReadAnswers(const TCsvRecord& record, TColumn column, TAnswerKind kind,
                                       TIndicatorDefinition& definition) const {
    const std::string_view list = Field(record, column);
    // An empty field lists no answers. Without this return, ListedAnswers would give one empty
    // answer and a blank excluded field would be refused.
    if (list.empty()) return std::nullopt;
    for (const std::string& listed : ListedAnswers(list)) {
      std::string answer = FoldedAnswer(listed);
      if (answer.empty()) return At(record, column, TFileReason::EmptyAnswerListed);
      // Answers already holds those of the lists read before, so an answer is refused when
      // repeated within a list and also across two lists; the kind quoted is that of its first
      // place.
      for (const TListedAnswer& listed : definition.Answers)
        if (listed.Folded == answer)
          return At(record, column, TFileReason::AnswerListedTwice,
                    {FieldPrefix(answer), kKindNames[static_cast<std::size_t>(listed.Kind)]});
      definition.Answers.push_back({std::move(answer), kind});
    }
    return std::nullopt;
  }

  std::optional<TCsvFault> ReadStandards(const TCsvRecord& record, TIndicatorDefinition& definition) const {
    definition.LowerText = Field(record, kLower);
    definition.UpperText = Field(record, kUpper);
    // The fields are views of the two texts just stored in the definition. The order is Exact
    // because those texts are kept for exact counts.
    const TCriteriaReading reading =
        ReadPlanCriteria({.LowerStandard = definition.LowerText, .UpperStandard = definition.UpperText},
                         TStandardOrder::Exact);
    if (const auto* fault = std::get_if<TFieldFault>(&reading)) return AtStandard(record, *fault);
    const auto& criteria = std::get<TPlanCriteria>(reading);
    definition.Lower = criteria.LowerStandard;
    definition.Upper = criteria.UpperStandard;
    return std::nullopt;
  }

  std::optional<TCsvFault> ReadRow(const TCsvRecord& record, TIndicatorDefinition& definition) const {
    // Comes first because the fields below are indexed by their place in the header.
    if (auto fault = CheckCsvWidth(record, width_)) return fault;
    definition.Line = record.Line;
    definition.Name = Field(record, kName);
    definition.Column = Field(record, kColumn);
    definition.ColumnField = static_cast<std::int64_t>(*columns_[kColumn]) + 1;
    if (definition.Name.empty()) return At(record, kName, TFileReason::IndicatorWithoutName);
    if (definition.Column.empty()) return At(record, kColumn, TFileReason::IndicatorWithoutColumn);
    if (auto fault = ReadAnswers(record, kPositive, TAnswerKind::Positive, definition)) return fault;
    if (auto fault = ReadAnswers(record, kNegative, TAnswerKind::Negative, definition)) return fault;
    if (columns_[kExcluded])
      if (auto fault = ReadAnswers(record, kExcluded, TAnswerKind::Excluded, definition)) return fault;
    const auto kinds = [&](TAnswerKind kind) {
      for (const TListedAnswer& a : definition.Answers)
        if (a.Kind == kind) return true;
      return false;
    };
    if (!kinds(TAnswerKind::Positive)) return At(record, kPositive, TFileReason::NoPositiveAnswer);
    if (!kinds(TAnswerKind::Negative)) return At(record, kNegative, TFileReason::NoNegativeAnswer);
    if (auto fault = ReadStandards(record, definition)) return fault;
    // Compared as text: an empty field or "2" keeps the definition's default of 2, while "3.0" is
    // refused.
    const std::string_view classes = Field(record, kClasses);
    if (classes == "3")
      definition.Classes = 3;
    else if (!classes.empty() && classes != "2")
      return At(record, kClasses, TFileReason::ClassesNotTwoOrThree, {FieldPrefix(classes)});
    return std::nullopt;
  }

  CsvScanner scanner_;
  std::optional<TCsvFault> fault_;
  TCsvColumns columns_;
  std::size_t width_ = 0;
};

}  // namespace

TIndicatorReading ReadIndicatorDefinitions(std::string_view text) { return IndicatorsReader(text).Read(); }

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "input/survey_table_reader.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "calc/domain_limits.h"

namespace lqas {

namespace {

struct TRecord {
  std::vector<std::string> Fields;
  std::int64_t Line = 0;
};

std::string Hex(unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

// RFC 4180 records: quoted fields may hold separators, line breaks and
// doubled quotes. A line break is LF, CR LF or a lone CR, inside quotes as
// outside, so that every line number counts the same breaks. Blank lines
// are skipped. Control characters are refused wherever they stand, so
// that nothing read can steer a terminal it is shown on; a tab or a line
// break inside a quoted field is kept.
class RecordScanner {
 public:
  RecordScanner(std::string_view text, char separator) : text_(text), separator_(separator) {}

  // False at the end or on a fault, which is then in error.
  bool Next(TRecord& record, std::optional<TSurveyTableError>& error) {
    while (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r')) SkipLineBreak();
    if (pos_ >= text_.size()) return false;
    record = {{}, line_};
    const std::size_t start = pos_;
    std::string field;
    bool quoted = false, closed = false;
    const auto fault = [&](std::string message) {
      error =
          TSurveyTableError{line_, static_cast<std::int64_t>(record.Fields.size()) + 1, std::move(message)};
      return false;
    };
    while (pos_ < text_.size()) {
      if (pos_ - start >= kMaxSurveyRowBytes)
        return fault("the row is longer than " + std::to_string(kMaxSurveyRowBytes) + " bytes");
      if (field.size() > kMaxSurveyFieldBytes)
        return fault("the field is longer than " + std::to_string(kMaxSurveyFieldBytes) + " bytes");
      const char c = text_[pos_];
      if (quoted) {
        if (c == '"' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
          field += '"';
          pos_ += 2;
        } else if (c == '"') {
          quoted = false;
          closed = true;
          ++pos_;
        } else if (c == '\n' || c == '\r') {
          const std::size_t from = pos_;
          SkipLineBreak();
          field.append(text_.substr(from, pos_ - from));
        } else if (const auto control = ControlHere(); control && c != '\t') {
          return fault("a control character (" + *control + ") is not allowed");
        } else {
          field += c;
          ++pos_;
        }
      } else if (c == separator_) {
        record.Fields.push_back(std::move(field));
        field.clear();
        closed = false;
        ++pos_;
      } else if (c == '\n' || c == '\r') {
        break;
      } else if (closed) {
        return fault("text after the closing quote of a quoted field");
      } else if (c == '"') {
        if (!field.empty()) return fault("a quote inside a field that does not start with one");
        quoted = true;
        ++pos_;
      } else if (const auto control = ControlHere(); control && c != '\t') {
        return fault("a control character (" + *control + ") is not allowed");
      } else {
        field += c;
        ++pos_;
      }
    }
    if (quoted) {
      error = TSurveyTableError{record.Line, static_cast<std::int64_t>(record.Fields.size()) + 1,
                                "a quoted field is never closed"};
      return false;
    }
    record.Fields.push_back(std::move(field));
    return true;
  }

 private:
  // The control character that starts here, named: a C0 control or DEL
  // as its byte, a C1 control (UTF-8 C2 80 … C2 9F) as its code point.
  std::optional<std::string> ControlHere() const {
    const auto byte = static_cast<unsigned char>(text_[pos_]);
    if (byte < 0x20 || byte == 0x7F) return Hex(byte);
    const auto next = pos_ + 1 < text_.size() ? static_cast<unsigned char>(text_[pos_ + 1]) : 0;
    if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) return "U+00" + Hex(next).substr(2);
    return std::nullopt;
  }

  void SkipLineBreak() {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  std::string_view text_;
  char separator_;
  std::size_t pos_ = 0;
  std::int64_t line_ = 1;
};

// The separator the header line uses most, outside quotes; a comma when
// it uses none.
char DetectSeparator(std::string_view text) {
  std::array<std::size_t, 3> counts{};
  constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == '\n' || c == '\r')) break;
    for (std::size_t k = 0; k < kSeparators.size(); ++k)
      if (!quoted && c == kSeparators[k]) ++counts[k];
  }
  const auto most = std::max_element(counts.begin(), counts.end());
  return *most == 0 ? ',' : kSeparators[static_cast<std::size_t>(most - counts.begin())];
}

// A field as a message quotes it: its first bytes, cut where a character
// starts, and "…" when there was more.
std::string QuotedPrefix(std::string_view text) {
  if (text.size() <= kQuotedFieldPrefixBytes) return "\"" + std::string(text) + "\"";
  std::size_t cut = kQuotedFieldPrefixBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + std::string(text.substr(0, cut)) + "…\"";
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

std::string Lowered(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

struct TColumns {
  std::optional<std::size_t> Area, SampleSize, Positives, Population;
};

std::optional<std::int64_t> WholeNumber(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

class TableReader {
 public:
  TableReader(std::string_view text, std::optional<std::int64_t> defaultPopulation)
      : scanner_(text, DetectSeparator(text)), defaultPopulation_(defaultPopulation) {}

  TSurveyTableReading Read() {
    TRecord header;
    if (!scanner_.Next(header, error_)) return error_.value_or(TSurveyTableError{1, 0, "the file is empty"});
    if (auto fault = ReadHeader(header)) return *fault;
    std::vector<TSurveyArea> areas;
    TRecord record;
    while (scanner_.Next(record, error_)) {
      if (static_cast<std::int64_t>(areas.size()) == kMaxSurveyAreas)
        return TSurveyTableError{record.Line, 0,
                                 "the table has more than " + std::to_string(kMaxSurveyAreas) + " areas"};
      TSurveyArea area;
      if (auto fault = ReadRow(record, area)) return *fault;
      areas.push_back(std::move(area));
    }
    if (error_) return *error_;
    if (areas.empty()) return TSurveyTableError{header.Line + 1, 0, "the table has a header but no areas"};
    return areas;
  }

 private:
  std::optional<TSurveyTableError> ReadHeader(const TRecord& header) {
    for (std::size_t k = 0; k < header.Fields.size(); ++k) {
      const std::string name = Lowered(Trimmed(header.Fields[k]));
      for (auto [column, known] :
           {std::pair{&columns_.Area, "area"}, std::pair{&columns_.SampleSize, "n"},
            std::pair{&columns_.Positives, "positives"}, std::pair{&columns_.Population, "population"}}) {
        if (name != known) continue;
        if (*column)
          return TSurveyTableError{header.Line, static_cast<std::int64_t>(k) + 1,
                                   std::string("the header names the column \"") + known +
                                       "\" twice, in column " + std::to_string(**column + 1) + " and here"};
        *column = k;
      }
    }
    width_ = header.Fields.size();
    for (const auto& [column, name] : {std::pair{columns_.Area, "area"}, std::pair{columns_.SampleSize, "n"},
                                       std::pair{columns_.Positives, "positives"}})
      if (!column)
        return TSurveyTableError{header.Line, 0, std::string("the header has no column \"") + name + "\""};
    return std::nullopt;
  }

  std::optional<TSurveyTableError> NumberAt(const TRecord& record, std::size_t column, const char* name,
                                            std::int64_t& value) {
    const std::string text = Trimmed(record.Fields[column]);
    const auto number = WholeNumber(text);
    if (!number)
      return TSurveyTableError{record.Line, static_cast<std::int64_t>(column) + 1,
                               std::string(name) + " " + QuotedPrefix(text) + " is not a whole number"};
    value = *number;
    return std::nullopt;
  }

  TSurveyTableError At(const TRecord& record, std::size_t column, std::string message) {
    return {record.Line, static_cast<std::int64_t>(column) + 1, std::move(message)};
  }

  std::optional<TSurveyTableError> ReadRow(const TRecord& record, TSurveyArea& area) {
    if (record.Fields.size() != width_)
      return TSurveyTableError{record.Line, 0,
                               "expected " + std::to_string(width_) + " fields as in the header, found " +
                                   std::to_string(record.Fields.size())};
    area.Line = record.Line;
    area.Name = Trimmed(record.Fields[*columns_.Area]);
    if (auto fault = NumberAt(record, *columns_.SampleSize, "n", area.SampleSize)) return fault;
    if (auto fault = NumberAt(record, *columns_.Positives, "positives", area.Positives)) return fault;
    if (area.SampleSize < kMinAnySampleSize)
      return At(record, *columns_.SampleSize, "n must be at least " + std::to_string(kMinAnySampleSize));
    if (area.SampleSize > kMaxSampleSize)
      return At(record, *columns_.SampleSize, "n must be at most " + std::to_string(kMaxSampleSize));
    if (area.Positives < 0) return At(record, *columns_.Positives, "positives may not be negative");
    if (area.Positives > area.SampleSize)
      return At(record, *columns_.Positives, "positives may not exceed n");
    if (columns_.Population && !Trimmed(record.Fields[*columns_.Population]).empty()) {
      std::int64_t population = 0;
      if (auto fault = NumberAt(record, *columns_.Population, "population", population)) return fault;
      if (population < kMinPopulationSize || population > kMaxPopulationSize)
        return At(record, *columns_.Population,
                  "population must be from " + std::to_string(kMinPopulationSize) + " to " +
                      std::to_string(kMaxPopulationSize));
      area.PopulationSize = population;
    }
    const auto population = area.PopulationSize ? area.PopulationSize : defaultPopulation_;
    if (population && area.SampleSize > *population)
      return At(record, area.PopulationSize ? *columns_.Population : *columns_.SampleSize,
                "n may not exceed the population");
    return std::nullopt;
  }

  RecordScanner scanner_;
  std::optional<std::int64_t> defaultPopulation_;
  std::optional<TSurveyTableError> error_;
  TColumns columns_;
  std::size_t width_ = 0;
};

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

}  // namespace

TSurveyTableReading ReadSurveyTable(std::string_view text, std::optional<std::int64_t> defaultPopulation) {
  return TableReader(WithoutByteOrderMark(text), defaultPopulation).Read();
}

std::string DescribeSurveyTableError(const TSurveyTableError& error) {
  std::string text = "line " + std::to_string(error.Line);
  if (error.Column > 0) text += ", column " + std::to_string(error.Column);
  return text + ": " + error.Message;
}

}  // namespace lqas

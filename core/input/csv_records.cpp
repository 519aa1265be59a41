// SPDX-License-Identifier: MIT
#include "input/csv_records.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "catalogue/catalogue.h"

namespace lqas {

namespace {

std::string Hex(unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

// Bytes an unquoted field takes as they are: neither a break, a quote, a
// control character nor the lead byte of a C1 or a bidirectional control.
bool Plain(unsigned char byte, char separator) {
  return byte >= 0x20 && byte != 0x7F && byte != '"' && byte != 0xC2 && byte != 0xE2 &&
         byte != static_cast<unsigned char>(separator);
}

// The embeddings, overrides and isolates (U+202A … U+202E, U+2066 …
// U+2069, UTF-8 E2 80 AA … E2 81 A9) reorder the text shown after them,
// so that a name could show as another; the marks U+200E and U+200F only
// lean neutral characters a way, and right-to-left names may need them.
std::optional<std::uint32_t> BidirectionalControlAt(std::string_view text) {
  if (text.size() < 3 || static_cast<unsigned char>(text[0]) != 0xE2) return std::nullopt;
  const auto second = static_cast<unsigned char>(text[1]), third = static_cast<unsigned char>(text[2]);
  if ((second & 0xC0) != 0x80 || (third & 0xC0) != 0x80) return std::nullopt;
  const std::uint32_t point = 0x2000u | ((second & 0x3Fu) << 6) | (third & 0x3Fu);
  if ((point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069)) return point;
  return std::nullopt;
}

}  // namespace

CsvScanner::CsvScanner(std::string_view text, TCsvLimits limits)
    : text_(WithoutByteOrderMark(text)), limits_(limits), separator_(DetectCsvSeparator(text_)) {}

bool CsvScanner::Next(TCsvRecord& record, std::optional<TCsvFault>& fault) {
  while (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r')) SkipLineBreak();
  if (pos_ >= text_.size()) return false;
  record.Line = line_;
  std::size_t used = 0;
  const auto field = [&]() -> std::string& {
    if (used == record.Fields.size()) record.Fields.emplace_back();
    return record.Fields[used];
  };
  field().clear();
  const std::size_t start = pos_;
  bool quoted = false, closed = false;
  const auto failed = [&](TFileReason reason, std::vector<std::string> values = {}) {
    fault = CsvFault(line_, static_cast<std::int64_t>(used) + 1, reason, std::move(values));
    return false;
  };
  // A field is checked when it has taken its bytes, the row when a byte
  // of its own is next, so that each may fill its limit wherever it ends:
  // at a separator, a line break or the end of the text.
  const auto fieldTooLong = [&] { return record.Fields[used].size() > limits_.MaxFieldBytes; };
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (pos_ - start >= limits_.MaxRowBytes && (quoted || (c != '\n' && c != '\r')))
      return failed(TFileReason::RowTooLong, {std::to_string(limits_.MaxRowBytes)});
    if (fieldTooLong()) return failed(TFileReason::FieldTooLong, {std::to_string(limits_.MaxFieldBytes)});
    std::string& current = field();
    if (!quoted && !closed && c != '"') {
      // The common case, a run of plain bytes, taken at once up to the
      // limits; what ends it is looked at below.
      const std::size_t end = std::min(
          {text_.size(), start + limits_.MaxRowBytes, pos_ + limits_.MaxFieldBytes + 1 - current.size()});
      std::size_t stop = pos_;
      while (stop < end && Plain(static_cast<unsigned char>(text_[stop]), separator_)) ++stop;
      if (stop > pos_) {
        current.append(text_.substr(pos_, stop - pos_));
        pos_ = stop;
        continue;
      }
    }
    if (quoted) {
      if (c == '"' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
        current += '"';
        pos_ += 2;
      } else if (c == '"') {
        quoted = false;
        closed = true;
        ++pos_;
      } else if (c == '\n' || c == '\r') {
        const std::size_t from = pos_;
        SkipLineBreak();
        current.append(text_.substr(from, pos_ - from));
      } else if (const auto control = ControlHere()) {
        return failed(TFileReason::ControlCharacter, {*control});
      } else {
        current += c;
        ++pos_;
      }
    } else if (c == separator_) {
      ++used;
      field().clear();
      closed = false;
      ++pos_;
    } else if (c == '\n' || c == '\r') {
      break;
    } else if (closed) {
      return failed(TFileReason::TextAfterClosingQuote);
    } else if (c == '"') {
      if (!current.empty()) return failed(TFileReason::QuoteInsideField);
      quoted = true;
      ++pos_;
    } else if (const auto control = ControlHere()) {
      return failed(TFileReason::ControlCharacter, {*control});
    } else {
      current += c;
      ++pos_;
    }
  }
  if (fieldTooLong()) return failed(TFileReason::FieldTooLong, {std::to_string(limits_.MaxFieldBytes)});
  if (quoted) {
    fault = CsvFault(record.Line, static_cast<std::int64_t>(used) + 1, TFileReason::QuoteNeverClosed);
    return false;
  }
  record.Fields.resize(used + 1);
  return true;
}

std::size_t RefusedCharacterBytes(std::string_view text) {
  const auto byte = static_cast<unsigned char>(text[0]);
  if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F) return 1;
  const auto next = text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0;
  if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) return 2;
  return BidirectionalControlAt(text) ? 3 : 0;
}

// The refused character that starts here, named: a C0 control or DEL as
// its byte, a C1 control (UTF-8 C2 80 … C2 9F) or a bidirectional one as
// its code point.
std::optional<std::string> CsvScanner::ControlHere() const {
  const std::string_view here = text_.substr(pos_);
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(here[k]); };
  switch (RefusedCharacterBytes(here)) {
    case 1:
      return Hex(byte(0));
    case 2:
      return "U+00" + Hex(byte(1)).substr(2);
    case 3: {
      const std::uint32_t point = *BidirectionalControlAt(here);
      return "U+" + Hex(static_cast<unsigned char>(point >> 8)).substr(2) +
             Hex(static_cast<unsigned char>(point & 0xFF)).substr(2);
    }
    default:
      return std::nullopt;
  }
}

// A line break is LF, CR LF or a lone CR, inside quotes as outside, so
// that every line number counts the same breaks.
void CsvScanner::SkipLineBreak() {
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  ++line_;
}

char DetectCsvSeparator(std::string_view text) {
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

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::string_view TrimmedField(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string DescribeCsvFault(const TCsvFault& fault) { return CsvFaultWords(fault, kEnglishColumn); }

}  // namespace lqas

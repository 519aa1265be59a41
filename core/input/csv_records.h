// SPDX-License-Identifier: MIT
#pragma once

// The CSV that every table here is read from: UTF-8, an optional byte-order
// mark, fields separated by commas, semicolons or tabs (whichever the
// header uses most), quoted as RFC 4180 allows, LF, CR LF or a lone CR
// ending a line. The readers of each kind of table sit on this.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/file_fault.h"

namespace lqas {

struct TCsvRecord {
  std::vector<std::string> Fields;
  std::int64_t Line = 0;  // where the record starts
};

struct TCsvLimits {
  std::size_t MaxRowBytes = 0;    // from a row's first byte to its line end
  std::size_t MaxFieldBytes = 0;  // one field
};

// Records one at a time. Blank lines are skipped. Control characters are
// refused wherever they stand (RefusedCharacterBytes), so that nothing
// read can steer a terminal it is shown on or turn the text shown after
// it around; a tab or a line break inside a quoted field is kept.
class CsvScanner {
 public:
  // The separator is detected from the first line; a byte-order mark is skipped.
  CsvScanner(std::string_view text, TCsvLimits limits);

  // False at the end or on a fault, which is then in fault. The record's
  // strings are reused from call to call.
  bool Next(TCsvRecord& record, std::optional<TCsvFault>& fault);

  char Separator() const { return separator_; }

  // How far the scan is, 0 to 1 by the bytes read: what a long read shows
  // as its progress, the records being of about one length.
  double ShareRead() const {
    return text_.empty() ? 1.0 : static_cast<double>(pos_) / static_cast<double>(text_.size());
  }

 private:
  std::optional<std::string> ControlHere() const;
  void SkipLineBreak();

  std::string_view text_;
  TCsvLimits limits_;
  char separator_ = ',';
  std::size_t pos_ = 0;
  std::int64_t line_ = 1;
};

// How many bytes the character at the start of text (not empty) takes when
// the scanner refuses it wherever it stands: a C0 control other than a tab
// or a line break, DEL, a C1 control, or a bidirectional embedding,
// override or isolate (U+202A … U+202E, U+2066 … U+2069); 0 for any other
// character, and for one that text cuts short.
std::size_t RefusedCharacterBytes(std::string_view text);

// The separator the first line uses most, outside quotes; a comma when it
// uses none.
char DetectCsvSeparator(std::string_view text);

std::string_view WithoutByteOrderMark(std::string_view text);

// Without the spaces and tabs around it.
std::string_view TrimmedField(std::string_view text);

// "line 4, column 2: …", or "line 4: …" for a whole-line fault.
std::string DescribeCsvFault(const TCsvFault& fault);

}  // namespace lqas

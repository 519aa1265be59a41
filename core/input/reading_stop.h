// SPDX-License-Identifier: MIT
#pragma once

// Where the reading of a CSV text may stop early, the rest unread, with
// the readers making of what was read the fault they would make of the
// whole: just after the first byte of a line longer than its limit, or
// after the first character they refuse wherever it stands
// (RefusedCharacterBytes), but not before the end of the first line, from
// which the separator, and so every column named, is found. An endless
// device or a binary file then costs a chunk, not the size limit.

#include <cstddef>
#include <optional>
#include <string_view>

namespace lqas {

class ReadingStop {
 public:
  explicit ReadingStop(std::size_t maxLineBytes) : maxLineBytes_(maxLineBytes) {}

  // Looks at what arrived since the last call, text being all read so
  // far; complete once nothing more will come (until then the last two
  // bytes wait for the rest of their character). The length to cut the
  // text to, when it may stop here.
  std::optional<std::size_t> Look(std::string_view text, bool complete);

 private:
  std::optional<std::size_t> RefusalStop(std::string_view text);

  std::size_t maxLineBytes_;
  std::size_t looked_ = 0, lineStart_ = 0;
  std::optional<std::size_t> refusedEnd_;
  // The first line, found as DetectCsvSeparator finds it, once a refused
  // character needs it.
  std::size_t firstLineLooked_ = 0;
  bool firstLineQuoted_ = false;
  std::optional<std::size_t> firstLineEnd_;
};

}  // namespace lqas

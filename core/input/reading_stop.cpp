// SPDX-License-Identifier: MIT
#include "input/reading_stop.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "input/csv_records.h"

namespace lqas {

namespace {

// A byte that ends a line or may start a refused character.
bool Notable(unsigned char byte) { return byte < 0x20 || byte == 0x7F || byte == 0xC2 || byte == 0xE2; }

// Whether any of the eight bytes of word is Notable, with no branch per
// byte: a word of plain text is passed over at once.
bool AnyNotable(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
  const auto anyZero = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
  const std::uint64_t below = (word - kOnes * 0x20) & ~word & kHighs;
  return (below | anyZero(word ^ (kOnes * 0x7F)) | anyZero(word ^ (kOnes * 0xC2)) |
          anyZero(word ^ (kOnes * 0xE2))) != 0;
}

std::size_t NextNotable(std::string_view text, std::size_t from, std::size_t end) {
  for (std::uint64_t word = 0; from + sizeof word <= end; from += sizeof word) {
    std::memcpy(&word, text.data() + from, sizeof word);
    if (AnyNotable(word)) break;
  }
  while (from < end && !Notable(static_cast<unsigned char>(text[from]))) ++from;
  return from;
}

}  // namespace

std::optional<std::size_t> ReadingStop::Look(std::string_view text, bool complete) {
  const std::size_t end = complete ? text.size() : text.size() - std::min<std::size_t>(text.size(), 2);
  const auto lineStop = [&](std::size_t lineEnd) -> std::optional<std::size_t> {
    if (lineEnd - lineStart_ <= maxLineBytes_) return std::nullopt;
    const std::size_t stop = lineStart_ + maxLineBytes_ + 1;
    const auto refused = RefusalStop(text);
    return refused && *refused < stop ? *refused : stop;
  };
  for (std::size_t k = NextNotable(text, looked_, end); k < end; k = NextNotable(text, k + 1, end)) {
    const char c = text[k];
    if (c == '\n' || c == '\r') {
      if (const auto stop = lineStop(k)) return stop;
      lineStart_ = k + 1;
    } else if (!refusedEnd_) {
      if (const std::size_t bytes = RefusedCharacterBytes(text.substr(k))) refusedEnd_ = k + bytes;
    }
  }
  looked_ = std::max(looked_, end);
  if (const auto stop = lineStop(end)) return stop;
  const auto refused = RefusalStop(text);
  if (refused && *refused <= end) return refused;
  return std::nullopt;
}

// Past the refused character and the first line, once both are known.
std::optional<std::size_t> ReadingStop::RefusalStop(std::string_view text) {
  if (!refusedEnd_) return std::nullopt;
  for (; !firstLineEnd_ && firstLineLooked_ < text.size(); ++firstLineLooked_) {
    const char c = text[firstLineLooked_];
    if (c == '"') firstLineQuoted_ = !firstLineQuoted_;
    if (!firstLineQuoted_ && (c == '\n' || c == '\r')) firstLineEnd_ = firstLineLooked_;
  }
  if (!firstLineEnd_) return std::nullopt;
  return std::max(*refusedEnd_, *firstLineEnd_);
}

}  // namespace lqas

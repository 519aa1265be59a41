// SPDX-License-Identifier: MIT
#include "input/byte_source.h"

#include <algorithm>

#include "input/reading_stop.h"

namespace lqas {

namespace {

// What one Read asks for: small enough that a stop is seen soon after its
// bytes arrive and the bytes are looked at while in the cache, large
// enough that a read costs little beside them.
constexpr std::size_t kReadChunk = std::size_t{1} << 20;

TReadFailure LargerThan(std::size_t maxBytes) {
  const std::string limit = LimitInWords(maxBytes);
  return TReadFailure{.Reason = "it is larger than " + limit, .LargerThan = limit};
}

}  // namespace

std::string LimitInWords(std::size_t bytes) {
  if (bytes > 0 && bytes % (std::size_t{1} << 30) == 0) return std::to_string(bytes >> 30) + " GiB";
  if (bytes > 0 && bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

TTextReading ReadAllBytes(ByteSource& source, std::size_t maxBytes, std::size_t maxLineBytes) {
  // A source that knows its size is read into one text laid out for that
  // size and a byte, which only a source that grew fills; any other grows
  // as the library grows a string, up to a byte beyond the limit. The text
  // is lengthened a chunk at a time, just before the chunk is read, so a
  // reading that stops early has touched no more memory than it read.
  const std::optional<std::size_t> expected = source.ExpectedSize();
  const std::size_t most = (expected ? std::min(*expected, maxBytes) : maxBytes) + 1;
  std::string text;
  if (expected) text.reserve(most);
  ReadingStop stop(maxLineBytes);
  std::size_t used = 0;
  while (used < most) {
    text.resize(used + std::min(kReadChunk, most - used));
    const std::size_t got = source.Read(text.data() + used, text.size() - used);
    if (got == 0) break;
    used += got;
    if (const auto cut = stop.Look(std::string_view(text).substr(0, used), false)) {
      text.resize(*cut);
      return text;
    }
  }
  if (used > maxBytes) return LargerThan(maxBytes);
  if (auto failure = source.Failure()) return TReadFailure{std::move(*failure)};
  // Bytes beyond the size seen at the start, or fewer: what was read may
  // end in a row half written.
  if (expected && used != *expected) return TReadFailure{"it changed size while being read"};
  text.resize(used);
  if (const auto cut = stop.Look(text, true)) text.resize(*cut);
  return text;
}

}  // namespace lqas

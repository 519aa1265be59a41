// SPDX-License-Identifier: MIT
#include "input/byte_source.h"

#include <algorithm>

namespace lqas {

namespace {

std::string SizeInWords(std::size_t bytes) {
  if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

TTextReading ReadAllBytes(ByteSource& source, std::size_t maxBytes, std::size_t maxLineBytes) {
  constexpr std::size_t kFirstChunk = std::size_t{64} << 10;
  std::string text;
  // Laid out once for a source that knows its size, and filled a chunk
  // at a time, so that a long line stops the reading before the rest is
  // touched.
  if (const auto expected = source.ExpectedSize()) text.reserve(std::min(*expected, maxBytes) + 1);
  std::size_t used = 0, lineRun = 0;
  for (;;) {
    if (used == text.size()) text.resize(std::min(maxBytes + 1, std::max(kFirstChunk, text.size() * 2)));
    const std::size_t got = source.Read(text.data() + used, text.size() - used);
    if (got == 0) break;
    for (std::size_t k = used; k < used + got; ++k) {
      lineRun = text[k] == '\n' || text[k] == '\r' ? 0 : lineRun + 1;
      if (lineRun > maxLineBytes) {
        text.resize(k + 1);
        return text;
      }
    }
    used += got;
    if (used > maxBytes) {
      const std::string limit = SizeInWords(maxBytes);
      return TReadFailure{.Reason = "it is larger than " + limit, .LargerThan = limit};
    }
  }
  if (auto failure = source.Failure()) return TReadFailure{std::move(*failure)};
  text.resize(used);
  return text;
}

}  // namespace lqas

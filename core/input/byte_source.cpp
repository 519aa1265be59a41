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

TTextReading ReadAllBytes(ByteSource& source, std::size_t maxBytes) {
  constexpr std::size_t kFirstChunk = std::size_t{64} << 10;
  const std::optional<std::size_t> expected = source.ExpectedSize();
  // One byte more than expected, so that the end is seen without growing.
  std::string text(std::min(expected ? *expected + 1 : kFirstChunk, maxBytes + 1), '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == text.size()) text.resize(std::min(maxBytes + 1, text.size() * 2));
    const std::size_t got = source.Read(text.data() + used, text.size() - used);
    if (got == 0) break;
    used += got;
    if (used > maxBytes) return TReadFailure{"it is larger than " + SizeInWords(maxBytes)};
  }
  if (auto failure = source.Failure()) return TReadFailure{std::move(*failure)};
  text.resize(used);
  return text;
}

}  // namespace lqas

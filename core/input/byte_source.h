// SPDX-License-Identifier: MIT
#pragma once

// Reading a whole input that can fail part-way: a file, standard input, or
// a source a test makes fail. Either every byte arrives or the reason it
// did not; a failure is never taken for the end.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

namespace lqas {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to size bytes into buffer: how many were read, 0 at the end or on a
  // failure, which Failure() then names.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
  virtual std::optional<std::string> Failure() const = 0;
  // The size to expect, when the source knows it (a file's size as it was
  // opened), so that the text is laid out once instead of grown; reading
  // more bytes or fewer is then a failure, the source having changed.
  virtual std::optional<std::size_t> ExpectedSize() const { return std::nullopt; }
};

struct TReadFailure {
  std::string Reason;  // "Input/output error", "Is a directory", …
  // "256 MiB" or "1 GiB" when the source is larger than that, which is then the
  // whole reason: for a front end to word it in its own language.
  std::string LargerThan{};

  friend bool operator==(const TReadFailure&, const TReadFailure&) = default;
};

using TTextReading = std::variant<std::string, TReadFailure>;

// A size limit as a failure words it: "1 GiB", "256 MiB", "4096 bytes".
std::string LimitInWords(std::size_t bytes);

// Every byte of source, or the failure; more than maxBytes is a failure
// too, found after reading at most maxBytes + 1 bytes, and so is a source
// of known size that changes size while it is read ("it changed size while
// being read"). The reading ends early where what was read is refused
// whatever follows (ReadingStop): at a line (bytes between LF or CR)
// longer than maxLineBytes or at a character the CSV readers refuse. The
// text up to there comes back, for the reader to refuse with the line's
// number, and a device that never ends (or a binary file, or one long
// line) costs only that much.
TTextReading ReadAllBytes(ByteSource& source, std::size_t maxBytes,
                          std::size_t maxLineBytes = static_cast<std::size_t>(-1));

}  // namespace lqas

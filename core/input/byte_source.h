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
  // The size to expect, when the source knows it, so the text is laid out
  // once instead of grown.
  virtual std::optional<std::size_t> ExpectedSize() const { return std::nullopt; }
};

struct TReadFailure {
  std::string Reason;  // "Input/output error", "Is a directory", …
  // "256 MiB" when the source is larger than that, which is then the
  // whole reason: for a front end to word it in its own language.
  std::string LargerThan{};

  friend bool operator==(const TReadFailure&, const TReadFailure&) = default;
};

using TTextReading = std::variant<std::string, TReadFailure>;

// Every byte of source, or the failure; more than maxBytes is a failure
// too, found after reading at most maxBytes + 1 bytes. A line (bytes
// between LF or CR) longer than maxLineBytes ends the reading there: the
// text up to its first byte beyond the limit comes back, for the reader
// to refuse with the line's number, and a device that never ends (or a
// file that is one long line) costs only that much.
TTextReading ReadAllBytes(ByteSource& source, std::size_t maxBytes,
                          std::size_t maxLineBytes = static_cast<std::size_t>(-1));

}  // namespace lqas

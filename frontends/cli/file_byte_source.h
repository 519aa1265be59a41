// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "input/byte_source.h"

namespace lqas {

// Bytes from a C stream, standard input or an opened file: a read error
// is kept with its reason, so that it is never taken for the end.
class FileByteSource final : public ByteSource {
 public:
  explicit FileByteSource(std::FILE* file, std::optional<std::size_t> expectedSize = std::nullopt)
      : file_(file), expectedSize_(expectedSize) {}

  std::size_t Read(char* buffer, std::size_t size) override;
  std::optional<std::string> Failure() const override;
  std::optional<std::size_t> ExpectedSize() const override { return expectedSize_; }

 private:
  std::FILE* file_;
  std::optional<std::size_t> expectedSize_;
  std::optional<int> error_;
};

// The whole of a named file ("-" for standard input), or why it cannot be
// read ("No such file or directory", "Is a directory", "Input/output
// error", too large); a line beyond maxLineBytes ends it (ReadAllBytes).
TTextReading ReadInputFile(const std::string& path, std::FILE* standardInput, std::size_t maxBytes,
                           std::size_t maxLineBytes);

}  // namespace lqas

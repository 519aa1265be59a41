// SPDX-License-Identifier: MIT
#include "cli/file_byte_source.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

namespace lqas {

namespace {

std::string Reason(int error) {
  return error == 0 ? std::string("a read error") : std::generic_category().message(error);
}

}  // namespace

std::size_t FileByteSource::Read(char* buffer, std::size_t size) {
  if (error_) return 0;
  errno = 0;
  const std::size_t got = std::fread(buffer, 1, size, file_);
  if (got < size && std::ferror(file_)) error_ = errno;
  return got;
}

std::optional<std::string> FileByteSource::Failure() const {
  if (!error_) return std::nullopt;
  return Reason(*error_);
}

TTextReading ReadInputFile(const std::string& path, std::FILE* standardInput, std::size_t maxBytes,
                           std::size_t maxLineBytes) {
  if (path == "-") {
    FileByteSource source(standardInput);
    return ReadAllBytes(source, maxBytes, maxLineBytes);
  }
  errno = 0;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return TReadFailure{Reason(errno)};
  // The size as the file is opened, which the reading holds it to. A
  // size of 0 is left unknown: files under /proc say 0 and yet have bytes.
  std::error_code ignored;
  std::optional<std::size_t> expected;
  if (std::filesystem::is_regular_file(path, ignored)) {
    const auto size = std::filesystem::file_size(path, ignored);
    if (!ignored && size > 0) expected = static_cast<std::size_t>(size);
  }
  FileByteSource source(file.get(), expected);
  return ReadAllBytes(source, maxBytes, maxLineBytes);
}

}  // namespace lqas

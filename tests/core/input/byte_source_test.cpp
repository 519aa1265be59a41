// SPDX-License-Identifier: MIT
#include "input/byte_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Hands out text in chunks of at most chunkSize and fails, as a disk
// would with EIO, on the read numbered failingRead (0 = never).
class ScriptedSource final : public ByteSource {
 public:
  ScriptedSource(std::string text, std::size_t chunkSize, int failingRead)
      : text_(std::move(text)), chunkSize_(chunkSize), failingRead_(failingRead) {}

  std::size_t Read(char* buffer, std::size_t size) override {
    if (++reads_ == failingRead_) failed_ = true;
    if (failed_) return 0;
    const std::size_t count = std::min({size, chunkSize_, text_.size() - position_});
    std::memcpy(buffer, text_.data() + position_, count);
    position_ += count;
    return count;
  }
  std::optional<std::string> Failure() const override {
    return failed_ ? std::optional<std::string>("Input/output error") : std::nullopt;
  }

 private:
  std::string text_;
  std::size_t chunkSize_, position_ = 0;
  int failingRead_, reads_ = 0;
  bool failed_ = false;
};

struct ReadRow : test_support::TNamedRow {
  std::size_t textSize, chunkSize;
  int failingRead;
  std::size_t maxBytes;
  std::optional<TReadFailure> failure;  // none: the text arrives, up to keptBytes
  std::size_t maxLineBytes = static_cast<std::size_t>(-1);
  std::size_t keptBytes = static_cast<std::size_t>(-1);
};

class ReadingAllBytes : public testing::TestWithParam<ReadRow> {};

TEST_P(ReadingAllBytes, GivesEveryByteOrTheFailure) {
  const ReadRow& row = GetParam();
  std::string text(row.textSize, 'x');
  for (std::size_t k = 0; k < text.size(); ++k)
    text[k] = k % 1000 == 999 ? '\n' : static_cast<char>('a' + k % 26);
  ScriptedSource source(text, row.chunkSize, row.failingRead);
  const TTextReading reading = ReadAllBytes(source, row.maxBytes, row.maxLineBytes);
  if (row.failure)
    EXPECT_EQ(reading, TTextReading(*row.failure));
  else
    EXPECT_EQ(reading, TTextReading(text.substr(0, row.keptBytes)));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadingAllBytes,
    testing::Values(
        ReadRow{"empty", 0, 10, 0, 100, std::nullopt},
        ReadRow{"in_many_short_reads", 200'000, 777, 0, 1'000'000, std::nullopt},
        ReadRow{"exactly_the_limit", 4096, 1000, 0, 4096, std::nullopt},
        // Beyond the limit, the limit is given apart too, for a front end to word.
        ReadRow{"one_byte_beyond_the_limit", 4097, 1000, 0, 4096,
                TReadFailure{"it is larger than 4096 bytes", "4096 bytes"}},
        ReadRow{"beyond_a_limit_in_mebibytes", (1 << 20) + 1, 1 << 16, 0, 1 << 20,
                TReadFailure{"it is larger than 1 MiB", "1 MiB"}},
        ReadRow{"failing_on_the_first_read", 1000, 100, 1, 4096, TReadFailure{"Input/output error"}},
        ReadRow{"failing_part_way", 200'000, 50'000, 2, 1'000'000, TReadFailure{"Input/output error"}},
        ReadRow{"failing_at_what_would_be_the_end", 1000, 100, 11, 4096, TReadFailure{"Input/output error"}},
        // Lines of 999 bytes: within a limit of 999, beyond one of 998.
        ReadRow{"lines_within_the_line_limit", 5000, 700, 0, 1'000'000, std::nullopt, 999},
        ReadRow{"stopping_after_a_line_beyond_the_limit", 5000, 700, 0, 1'000'000, std::nullopt, 998, 999}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

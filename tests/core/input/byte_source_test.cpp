// SPDX-License-Identifier: MIT
#include "input/byte_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "calc/domain_limits.h"
#include "input/survey_table_reader.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Hands out text in chunks of at most chunkSize and fails, as a disk
// would with EIO, on the read numbered failingRead (0 = never); it may
// claim a size to expect, as a file does the size it had when opened.
class ScriptedSource final : public ByteSource {
 public:
  ScriptedSource(std::string text, std::size_t chunkSize, int failingRead,
                 std::optional<std::size_t> expectedSize = std::nullopt)
      : text_(std::move(text)),
        chunkSize_(chunkSize),
        failingRead_(failingRead),
        expectedSize_(expectedSize) {}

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
  std::optional<std::size_t> ExpectedSize() const override { return expectedSize_; }
  std::size_t HandedOut() const { return position_; }

 private:
  std::string text_;
  std::size_t chunkSize_, position_ = 0;
  int failingRead_, reads_ = 0;
  std::optional<std::size_t> expectedSize_;
  bool failed_ = false;
};

struct ReadRow : test_support::TNamedRow {
  std::size_t textSize, chunkSize;
  int failingRead;
  std::size_t maxBytes;
  std::optional<TReadFailure> failure;  // none: the text arrives, up to keptBytes
  std::size_t maxLineBytes = static_cast<std::size_t>(-1);
  std::size_t keptBytes = static_cast<std::size_t>(-1);
  std::optional<std::size_t> expectedSize{};
};

constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

class ReadingAllBytes : public testing::TestWithParam<ReadRow> {};

TEST_P(ReadingAllBytes, GivesEveryByteOrTheFailure) {
  const ReadRow& row = GetParam();
  std::string text(row.textSize, 'x');
  for (std::size_t k = 0; k < text.size(); ++k)
    text[k] = k % 1000 == 999 ? '\n' : static_cast<char>('a' + k % 26);
  ScriptedSource source(text, row.chunkSize, row.failingRead, row.expectedSize);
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
        ReadRow{"stopping_after_a_line_beyond_the_limit", 5000, 700, 0, 1'000'000, std::nullopt, 998, 999},
        ReadRow{"stopping_after_a_line_beyond_the_limit_in_one_read", 5000, 5000, 0, 1'000'000, std::nullopt,
                998, 999},
        // A file keeps the size it was opened with, or what was read may
        // end in a row half written.
        ReadRow{"of_the_size_expected", 200'000, 50'000, 0, 1'000'000, std::nullopt, kNoLimit, kNoLimit,
                200'000},
        ReadRow{"growing_while_read", 200'000, 50'000, 0, 1'000'000,
                TReadFailure{"it changed size while being read"}, kNoLimit, kNoLimit, 150'000},
        ReadRow{"growing_by_a_byte", 4096, 1000, 0, 1'000'000,
                TReadFailure{"it changed size while being read"}, kNoLimit, kNoLimit, 4095},
        ReadRow{"shrinking_while_read", 4096, 1000, 0, 1'000'000,
                TReadFailure{"it changed size while being read"}, kNoLimit, kNoLimit, 5000},
        ReadRow{"expected_beyond_the_limit", 4097, 1000, 0, 4096,
                TReadFailure{"it is larger than 4096 bytes", "4096 bytes"}, kNoLimit, kNoLimit, 10'000},
        ReadRow{"failing_before_the_size_expected", 200'000, 50'000, 2, 1'000'000,
                TReadFailure{"Input/output error"}, kNoLimit, kNoLimit, 200'000}),
    test_support::RowName());

struct WordedLimit : test_support::TNamedRow {
  std::size_t bytes;
  const char* words;
};

class LimitsInWords : public testing::TestWithParam<WordedLimit> {};

TEST_P(LimitsInWords, UseTheLargestWholeUnit) { EXPECT_EQ(LimitInWords(GetParam().bytes), GetParam().words); }

INSTANTIATE_TEST_SUITE_P(Rows, LimitsInWords,
                         testing::Values(WordedLimit{"records", kMaxRecordsFileBytes, "1 GiB"},
                                         WordedLimit{"survey_table", kMaxSurveyTableBytes, "256 MiB"},
                                         WordedLimit{"indicators", kMaxIndicatorsFileBytes, "1 MiB"},
                                         WordedLimit{"a_row", kMaxRecordsRowBytes, "65536 bytes"},
                                         WordedLimit{"two_gibibytes_and_a_half", std::size_t{5} << 29,
                                                     "2560 MiB"}),
                         test_support::RowName());

}  // namespace
}  // namespace lqas

namespace lqas {
namespace {

// A reading stopped early comes back as far as the readers need to make
// of it the fault they make of the whole text; the bytes after a refused
// character are left unread.
struct StopRow : test_support::TNamedRow {
  std::string text;
  std::size_t chunkSize;
  bool stopsEarly;
};

class StoppingEarly : public testing::TestWithParam<StopRow> {};

TEST_P(StoppingEarly, LeavesTheReadersFaultAsForTheWholeText) {
  const StopRow& row = GetParam();
  ScriptedSource source(row.text, row.chunkSize, 0);
  const TTextReading reading = ReadAllBytes(source, kMaxSurveyTableBytes, kMaxSurveyRowBytes);
  ASSERT_TRUE(std::holds_alternative<std::string>(reading));
  EXPECT_EQ(ReadSurveyTable(std::get<std::string>(reading)), ReadSurveyTable(row.text));
  if (row.stopsEarly)
    EXPECT_LE(source.HandedOut(), std::size_t{2} << 20);
  else
    EXPECT_EQ(source.HandedOut(), row.text.size());
}

// Rows that follow a refused character, many megabytes of them.
std::string ManyRows() {
  std::string rows;
  while (rows.size() < (std::size_t{8} << 20)) rows += "C,19,3\n";
  return rows;
}

const std::string kHeader = "area,n,positives\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, StoppingEarly,
    testing::Values(
        StopRow{"escape_in_a_later_row", kHeader + "A,19,3\nB\x1B[2J,19,3\n" + ManyRows(), 1 << 16, true},
        StopRow{"escape_in_a_read_of_one_byte", kHeader + "A\x1B,19,3\n" + ManyRows().substr(0, 5000), 1,
                true},
        StopRow{"c1_control_split_between_reads", kHeader + "A\xC2\x9B,19,3\n" + ManyRows(), 18, true},
        StopRow{"right_to_left_override_split_between_reads", kHeader + "A\xE2\x80\xAE,19,3\n" + ManyRows(),
                19, true},
        StopRow{"isolate_split_between_reads", kHeader + "A\xE2\x81\xA6,19,3\n" + ManyRows(), 20, true},
        // Cut at the control, the first line would have more semicolons
        // than commas, and the fault another column.
        StopRow{"control_in_the_first_line", "area;n;positives,x\x01,y,z,w\nA,19,3\n" + ManyRows(), 1 << 16,
                true},
        StopRow{"control_in_a_first_line_read_a_byte_at_a_time",
                "area;n;positives,x\x01,y,z,w\nA,19,3\n" + ManyRows().substr(0, 5000), 1, true},
        StopRow{"control_in_a_quoted_first_line_over_two_lines",
                "\"area\n\x01\";n;positives,x,y,z,w\nA,19,3\n" + ManyRows().substr(0, 5000), 3, true},
        StopRow{"control_in_the_last_byte", kHeader + "A,19,3\n\x01", 4, false},
        StopRow{"long_line_before_a_control", kHeader + std::string(5000, 'a') + "\x01\n" + ManyRows(),
                1 << 16, true},
        StopRow{"control_before_a_long_line", kHeader + "A\x01,19,3\n" + std::string(5000, 'a') + ManyRows(),
                1 << 16, true},
        // What the readers keep, a tab or a line break in quotes, an
        // ellipsis (E2 80 A6) or a mark of direction, does not stop it.
        StopRow{"tabs_marks_and_ellipses_read_whole",
                "area\tn\tpositives\n\"A\tB\r\nC\"\t19\t3\nS\xE2\x80\x8F\xE2\x80\xA6\t19\t3\n" +
                    ManyRows().substr(0, 100'000),
                7, false}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

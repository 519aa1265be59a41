// SPDX-License-Identifier: MIT
// Every reader takes a row and a field of exactly its limit and refuses
// one byte more, wherever the row or the field ends: before a line break
// or at the end of the file.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/domain_limits.h"
#include "input/areas_file_reader.h"
#include "input/column_answers.h"
#include "input/indicator_definitions_reader.h"
#include "input/survey_table_reader.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// The fault of a reading, none when it read the file.
template <class Reading>
std::optional<TCsvFault> FaultOf(const Reading& reading) {
  if (const auto* fault = std::get_if<TCsvFault>(&reading)) return *fault;
  return std::nullopt;
}

// A reader with a header naming `fillers` columns it ignores after its
// own, and the start of a row it accepts, to be padded to a length.
struct TReaderUnderTest {
  const char* name;
  std::string header, rowStart;
  std::size_t fillers, maxRowBytes, maxFieldBytes;
  std::function<std::optional<TCsvFault>(std::string_view)> read;
};

const std::vector<TReaderUnderTest>& Readers() {
  static const std::vector<TReaderUnderTest> readers = {
      {"survey_table", "area,n,positives", "A,19,3", 5, kMaxSurveyRowBytes, kMaxSurveyFieldBytes,
       [](std::string_view text) { return FaultOf(ReadSurveyTable(text)); }},
      {"areas", "area,population", "A,100", 5, kMaxAreasRowBytes, kMaxAreasFieldBytes,
       [](std::string_view text) { return FaultOf(ReadAreasFile(text)); }},
      {"indicators", "indicator,column,positive,negative,excluded,lower,upper,classes",
       "Measles,q1,yes,no,dont_know,50,80,2", 5, kMaxIndicatorsRowBytes, kMaxIndicatorsFieldBytes,
       [](std::string_view text) { return FaultOf(ReadIndicatorDefinitions(text)); }},
      // A records field may fill the row, so that only the row is checked.
      {"records", "area,q1", "A,yes", 1, kMaxRecordsRowBytes, kMaxRecordsFieldBytes,
       [](std::string_view text) { return FaultOf(ColumnAnswers(text, "q1")); }},
  };
  return readers;
}

enum class TMeasured { Row, Field };

struct LimitRow : test_support::TNamedRow {
  std::size_t reader;
  TMeasured measured;
  bool beyond, finalLineBreak;
};

// The file: its header, then one row of rowBytes (Row) or whose last
// field has fieldBytes (Field), the padding in the ignored columns.
std::string FileFor(const TReaderUnderTest& reader, const LimitRow& row) {
  std::string text = reader.header;
  for (std::size_t k = 1; k <= reader.fillers; ++k) text += ",note" + std::to_string(k);
  text += '\n' + reader.rowStart;
  const std::size_t extra = row.beyond ? 1 : 0;
  if (row.measured == TMeasured::Field) {
    for (std::size_t k = 1; k < reader.fillers; ++k) text += ",x";
    text += ',' + std::string(reader.maxFieldBytes + extra, 'x');
  } else {
    const std::size_t rowStart = text.size() - reader.rowStart.size();
    const std::size_t padding = reader.maxRowBytes + extra - reader.rowStart.size() - reader.fillers;
    for (std::size_t k = 0; k < reader.fillers; ++k)
      text += ',' + std::string(padding / reader.fillers + (k < padding % reader.fillers ? 1 : 0), 'x');
    EXPECT_EQ(text.size() - rowStart, reader.maxRowBytes + extra);
  }
  if (row.finalLineBreak) text += '\n';
  return text;
}

class CsvLimits : public testing::TestWithParam<LimitRow> {};

TEST_P(CsvLimits, HoldAtMostTheLimitWhereverTheRowOrFieldEnds) {
  const LimitRow& row = GetParam();
  const TReaderUnderTest& reader = Readers()[row.reader];
  const std::optional<TCsvFault> fault = reader.read(FileFor(reader, row));
  if (!row.beyond) {
    EXPECT_EQ(fault, std::nullopt) << fault->Message;
    return;
  }
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->Line, 2);
  if (row.measured == TMeasured::Row)
    EXPECT_EQ(fault->Message, "the row is longer than " + std::to_string(reader.maxRowBytes) + " bytes");
  else
    EXPECT_EQ(fault->Message, "the field is longer than " + std::to_string(reader.maxFieldBytes) + " bytes");
}

// Every reader, the row and (where it is the smaller) the field, at the
// limit and a byte beyond, with and without a final line break.
std::vector<LimitRow> LimitRows() {
  static std::deque<std::string> names;  // the rows point into them
  std::vector<LimitRow> rows;
  for (std::size_t reader = 0; reader < Readers().size(); ++reader)
    for (const TMeasured measured : {TMeasured::Row, TMeasured::Field}) {
      if (measured == TMeasured::Field && Readers()[reader].maxFieldBytes >= Readers()[reader].maxRowBytes)
        continue;
      for (const bool beyond : {false, true})
        for (const bool finalLineBreak : {true, false}) {
          names.push_back(std::string(Readers()[reader].name) +
                          (measured == TMeasured::Row ? "_row" : "_field") +
                          (beyond ? "_one_byte_beyond" : "_at_the_limit") +
                          (finalLineBreak ? "_then_a_line_break" : "_ending_the_file"));
          rows.push_back(LimitRow{{names.back().c_str()}, reader, measured, beyond, finalLineBreak});
        }
    }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Readers, CsvLimits, testing::ValuesIn(LimitRows()), test_support::RowName());

}  // namespace
}  // namespace lqas

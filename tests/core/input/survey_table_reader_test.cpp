// SPDX-License-Identifier: MIT
#include "input/survey_table_reader.h"

#include <gtest/gtest.h>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks ReadSurveyTable, which turns the text of a delimited table into either a list of
// TSurveyArea or one TSurveyTableError. The first tests read well-formed tables and look at
// quoting, line counting, special characters and the choice of delimiter. A parameterised test
// then feeds in one broken table per row and compares where the fault is placed and what is said
// of it. The last test covers the sentence that DescribeSurveyTableError makes from such a fault.
TEST(ReadSurveyTable, ReadsQuotedFieldsAnyColumnOrderAndAMissingPopulation) {
  const auto reading = ReadSurveyTable(
      "\xEF\xBB\xBFPositives,Area,N,Population\r\n"
      "15,North,19,1200\r\n"
      "9,\"South, \"\"camp\"\"\",19,300\r\n"
      "\r\n"
      "13,\"East\nside\",19,\r\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<TSurveyArea>>(reading));
  const auto& areas = std::get<std::vector<TSurveyArea>>(reading);
  ASSERT_EQ(areas.size(), 3u);
  // Matching the first column also shows that the byte order mark before "Positives" is dropped;
  // left in, it would be part of the column's name. The values stand as n, positives, population
  // and line, not in the file's order.
  EXPECT_EQ(areas[0], (TSurveyArea{"North", 19, 15, 1200, 2}));
  // A doubled quote inside a quoted field stands for one quote character.
  EXPECT_EQ(areas[1], (TSurveyArea{"South, \"camp\"", 19, 9, 300, 3}));
  EXPECT_EQ(areas[2], (TSurveyArea{"East\nside", 19, 13, std::nullopt, 5}));
}

TEST(ReadSurveyTable, KeepsTabsAndLineBreaksInsideQuotedNames) {
  const auto reading = ReadSurveyTable("area,n,positives\n\"A\tB\r\nC\rD\",19,3\nE,19,4\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<TSurveyArea>>(reading));
  const auto& areas = std::get<std::vector<TSurveyArea>>(reading);
  // Line breaks within quotes are kept byte for byte, not turned into one form.
  EXPECT_EQ(areas[0].Name, "A\tB\r\nC\rD");
  EXPECT_EQ(areas[1].Line, 5);
}

TEST(ReadSurveyTable, KeepsMarksOfDirectionAndOtherCharactersNearTheControls) {
  // U+200F (a mark a right-to-left name may need), U+2026 and U+2069's
  // neighbour U+206A, U+0085's neighbour U+00A0: UTF-8 E2 or C2 like them.
  const std::string name = "\xD8\xB3\xE2\x80\x8F \xE2\x80\xA6\xE2\x81\xAA\xC2\xA0";
  const auto reading = ReadSurveyTable("area,n,positives\n" + name + ",19,3\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<TSurveyArea>>(reading));
  // The whole name must come back unchanged, including the no-break space at its end, which is not
  // trimmed like padding.
  EXPECT_EQ(std::get<std::vector<TSurveyArea>>(reading).front().Name, name);
}

TEST(ReadSurveyTable, DetectsSemicolonsAndTabs) {
  // The delimiter is not passed in, so the reader has to find it from the text. Taken as
  // comma-separated, either header would be a single unknown column and the reading would fail.
  for (const char* text : {"area;n;positives\nA;19;3\n", "area\tn\tpositives\nA\t19\t3\n"}) {
    const auto reading = ReadSurveyTable(text);
    ASSERT_TRUE(std::holds_alternative<std::vector<TSurveyArea>>(reading)) << text;
    EXPECT_EQ(std::get<std::vector<TSurveyArea>>(reading).front().Positives, 3);
  }
}

// Where the fault is and what the command line says of it.
struct TPlacedMessage {
  // Counted from 1, with the column counting fields. Column 0 means that the fault concerns the
  // line as a whole.
  std::int64_t line, column;
  std::string message;
};

struct FaultRow : test_support::TNamedRow {
  // An owning string, because some rows are assembled from long repeats and one holds a NUL that a
  // plain C string would end at.
  std::string text;
  // The population that applies when the table names none; {} means there is none either way. It
  // also decides where a fault is placed: n above a population from the table is reported at that
  // field, column 4, while n above this default is reported at n itself, column 2.
  std::optional<std::int64_t> defaultPopulation;
  TPlacedMessage expected;
};

class SurveyTableFaults : public testing::TestWithParam<FaultRow> {};

TEST_P(SurveyTableFaults, AreReportedWithTheirLineAndColumn) {
  const auto reading = ReadSurveyTable(GetParam().text, GetParam().defaultPopulation);
  // Stops before std::get, which would throw if the table had been accepted.
  ASSERT_TRUE(std::holds_alternative<TSurveyTableError>(reading));
  const auto& fault = std::get<TSurveyTableError>(reading);
  const TPlacedMessage& expected = GetParam().expected;
  EXPECT_EQ(fault.Line, expected.line);
  EXPECT_EQ(fault.Column, expected.column);
  EXPECT_EQ(fault.Message, expected.message);
}

// Literals are split after "\x9B" and "\xAA" because a hex escape would swallow the digit that
// follows. The NUL row gives its length: 17 bytes of header, 6 of text, the NUL and the line feed
// make 25. A quoted value is cut to at most 24 bytes without splitting a character, so 23 sevens
// and a two-byte é keep only the sevens. In row_too_long each field stays below 1000 bytes; 3615
// bytes precede field 12, so the 4096 limit is passed there, and this is reported rather than the
// wrong number of fields.
INSTANTIATE_TEST_SUITE_P(
    Rows, SurveyTableFaults,
    testing::Values(
        FaultRow{"empty_file", "", {}, {1, 0, "the file is empty"}},
        FaultRow{"header_only", "area,n,positives\n", {}, {2, 0, "the table has a header but no areas"}},
        FaultRow{"missing_column",
                 "area,n\nA,19\n",
                 {},
                 {1, 0, "the header has no column \"positives\" (its columns are \"area\", \"n\")"}},
        FaultRow{"short_row",
                 "area,n,positives\nA,19,3\nB,19\n",
                 {},
                 {3, 0, "expected 3 fields as in the header, found 2"}},
        FaultRow{
            "text_for_n", "area,n,positives\nA,many,3\n", {}, {2, 2, "n \"many\" is not a whole number"}},
        FaultRow{
            "positives_above_n", "area,n,positives\nA,19,20\n", {}, {2, 3, "positives may not exceed n"}},
        FaultRow{"n_zero", "area,n,positives\nA,0,0\n", {}, {2, 2, "n must be at least 1"}},
        FaultRow{"n_above_99", "area,n,positives\nA,120,3\n", {}, {2, 2, "n must be at most 99"}},
        FaultRow{"n_above_population",
                 "area,n,positives,population\nA,19,3,10\n",
                 {},
                 {2, 4, "n may not exceed the population"}},
        FaultRow{"n_above_default_population",
                 "area,n,positives\nA,19,3\n",
                 10,
                 {2, 2, "n may not exceed the population"}},
        FaultRow{
            "unclosed_quote", "area,n,positives\n\"A,19,3\n", {}, {2, 1, "a quoted field is never closed"}},
        // A lone CR ends a line inside quotes as it does outside.
        FaultRow{"line_after_a_lone_cr_in_quotes",
                 "area,n,positives\r\"A\rB\",19,3\rC,19,x\r",
                 {},
                 {4, 3, "positives \"x\" is not a whole number"}},
        FaultRow{"line_after_a_crlf_in_quotes",
                 "area,n,positives\r\n\"A\r\nB\",19,3\r\nC,19,x\r\n",
                 {},
                 {4, 3, "positives \"x\" is not a whole number"}},
        FaultRow{"duplicate_column",
                 "area,n,positives,N\nA,19,3,19\n",
                 {},
                 {1, 4, "the header names the column \"n\" twice, in column 2 and here"}},
        FaultRow{"text_after_a_closing_quote",
                 "area,n,positives\nA,19,3\n\"B\"x,19,3\n",
                 {},
                 {3, 1, "text after the closing quote of a quoted field"}},
        FaultRow{"quote_inside_an_unquoted_field",
                 "area,n,positives\nA,19,3\nB,1\"9,3\n",
                 {},
                 {3, 2, "a quote inside a field that does not start with one"}},
        FaultRow{"escape_in_a_name",
                 "area,n,positives\nA\x1B[2J,19,3\n",
                 {},
                 {2, 1, "a control character (0x1B) is not allowed"}},
        FaultRow{"bell_in_a_quoted_name",
                 "area,n,positives\n\"A\a\",19,3\n",
                 {},
                 {2, 1, "a control character (0x07) is not allowed"}},
        FaultRow{"nul_in_a_number",
                 std::string("area,n,positives\nA,19,3\0\n", 25),
                 {},
                 {2, 3, "a control character (0x00) is not allowed"}},
        FaultRow{"delete_in_a_name",
                 "area,n,positives\nA\x7F,19,3\n",
                 {},
                 {2, 1, "a control character (0x7F) is not allowed"}},
        FaultRow{"c1_control_in_a_name",
                 "area,n,positives\nA\xC2\x9B"
                 "2J,19,3\n",
                 {},
                 {2, 1, "a control character (U+009B) is not allowed"}},
        // Embeddings, overrides and isolates turn the text shown after
        // them around, so that a name could pass for another.
        FaultRow{"right_to_left_override_in_a_name",
                 "area,n,positives\nA\xE2\x80\xAE,19,3\n",
                 {},
                 {2, 1, "a control character (U+202E) is not allowed"}},
        FaultRow{"isolate_in_a_quoted_name",
                 "area,n,positives\n\"A\xE2\x81\xA9\",19,3\n",
                 {},
                 {2, 1, "a control character (U+2069) is not allowed"}},
        FaultRow{"embedding_in_a_number",
                 "area,n,positives\nA,1\xE2\x80\xAA"
                 "9,3\n",
                 {},
                 {2, 2, "a control character (U+202A) is not allowed"}},
        FaultRow{"long_number_quoted_by_its_start",
                 "area,n,positives\nA," + std::string(25, '7') + ",3\n",
                 {},
                 {2, 2, "n \"777777777777777777777777…\" is not a whole number"}},
        FaultRow{"number_cut_where_a_character_starts",
                 "area,n,positives\nA," + std::string(23, '7') + "é,3\n",
                 {},
                 {2, 2, "n \"77777777777777777777777…\" is not a whole number"}},
        FaultRow{"field_too_long",
                 "area,n,positives\n" + std::string(1001, 'a') + ",19,3\n",
                 {},
                 {2, 1, "the field is longer than 1000 bytes"}},
        FaultRow{"row_too_long",
                 "area,n,positives\nA,19,3" + std::string(5, ',') + std::string(900, ' ') + "," +
                     std::string(900, ' ') + "," + std::string(900, ' ') + "," + std::string(900, ' ') + "," +
                     std::string(900, ' ') + "\n",
                 {},
                 {2, 12, "the row is longer than 4096 bytes"}}),
    test_support::RowName());

TEST(DescribeSurveyTableError, NamesTheLineAndTheColumn) {
  // The two arguments fill the message in order: the column's name, then the text found there.
  EXPECT_EQ(DescribeSurveyTableError(CsvFault(4, 2, TFileReason::NotAWholeNumber, {"n", "x"})),
            "line 4, column 2: n \"x\" is not a whole number");
  // With column 0 the sentence names the line alone.
  EXPECT_EQ(DescribeSurveyTableError(CsvFault(1, 0, TFileReason::FileEmpty)), "line 1: the file is empty");
}

}  // namespace
}  // namespace lqas

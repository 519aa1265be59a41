// SPDX-License-Identifier: MIT
// An indicators file written from definitions reads back as they were,
// whatever "|" its answers hold; one whose answers hold none is written
// as it always was.

#include "report/indicators_file.h"

#include <gtest/gtest.h>

#include "input/answer_text.h"
#include "input/indicator_definitions_reader.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks the written file both as text and through the reader. A row's answers are formatted into
// a one-indicator file, the text is compared with the expected list columns, and
// ReadIndicatorDefinitions then reads it back. The answers read must match in folded form, kind
// and order.
struct RoundTripRow : test_support::TNamedRow {
  std::vector<std::string> positive, negative;
  std::string written;  // the list columns of the row written, as in the file
};

class IndicatorsFileRoundTrip : public testing::TestWithParam<RoundTripRow> {};

TEST_P(IndicatorsFileRoundTrip, ReadsBackEveryAnswerAsWritten) {
  const RoundTripRow& row = GetParam();
  const std::string text = FormatIndicatorsFile({{.Name = "Q1",
                                                  .Column = "q1",
                                                  .Positive = row.positive,
                                                  .Negative = row.negative,
                                                  .Lower = "50",
                                                  .Upper = "80"}});
  // The definition names no excluded answers and no class count, so the excluded column is empty
  // and the classes are written as 2.
  EXPECT_EQ(text, "indicator,column,positive,negative,excluded,lower,upper,classes\nQ1,q1," + row.written +
                      ",,50,80,2\n");
  const TIndicatorReading reading = ReadIndicatorDefinitions(text);
  // The message is fetched just when the assertion fails, which is when the variant holds a fault.
  ASSERT_TRUE(std::holds_alternative<std::vector<TIndicatorDefinition>>(reading))
      << std::get<TCsvFault>(reading).Message;
  const auto& definitions = std::get<std::vector<TIndicatorDefinition>>(reading);
  ASSERT_EQ(definitions.size(), 1u);
  // Positives are listed before negatives, the order in which the reader returns them, because the
  // vectors are compared element by element.
  std::vector<std::pair<std::string, TAnswerKind>> expected, read;
  for (const std::string& answer : row.positive)
    expected.emplace_back(FoldedAnswer(answer), TAnswerKind::Positive);
  for (const std::string& answer : row.negative)
    expected.emplace_back(FoldedAnswer(answer), TAnswerKind::Negative);
  for (const TListedAnswer& answer : definitions[0].Answers) read.emplace_back(answer.Folded, answer.Kind);
  EXPECT_EQ(read, expected);
}

// A bar inside an answer is doubled, while a single bar separates answers. An answer that begins
// or ends with a bar also gets a space on that side: "a|" and "|b" become "a|| | ||b", where
// without spaces five bars would run together and the separator could not be told apart. Folding
// drops the outer spaces again. Backslashes are written as they are.
INSTANTIATE_TEST_SUITE_P(
    Rows, IndicatorsFileRoundTrip,
    testing::Values(RoundTripRow{"plain_answers_as_ever", {"Yes", "oui"}, {"No"}, "Yes|oui,No"},
                    RoundTripRow{"backslashes_as_ever", {"a\\", "\\b"}, {"c\\\\d"}, "a\\|\\b,c\\\\d"},
                    RoundTripRow{"quotes_and_commas_as_ever",
                                 {"\"card\" seen, kept"},
                                 {"no"},
                                 "\"\"\"card\"\" seen, kept\",no"},
                    RoundTripRow{"bar_inside", {"yes|card"}, {"no"}, "yes||card,no"},
                    RoundTripRow{"two_bars_inside", {"a||b", "c"}, {"no"}, "a||||b|c,no"},
                    RoundTripRow{"bar_first", {"|card", "x"}, {"no"}, " ||card|x,no"},
                    RoundTripRow{"bar_last", {"x", "card|"}, {"no"}, "x|card|| ,no"},
                    RoundTripRow{"bar_last_then_bar_first", {"a|", "|b"}, {"|"}, "a|| | ||b, || "},
                    RoundTripRow{"bars_only", {"|||"}, {"||", "|"}, " |||||| , |||| | || "},
                    RoundTripRow{"bar_beside_a_comma", {"a|,b"}, {"no"}, "\"a||,b\",no"}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

// SPDX-License-Identifier: MIT
// Indicators that a records column can give but an indicators file cannot
// hold are named with the limit they pass, before a front end writes them.

#include "requests/indicators_file_fit.h"

#include <gtest/gtest.h>

#include "calc/domain_limits.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks two questions asked of indicators before they are written: whether they fit the limits of
// an indicators file, and whether one still lacks something it needs. Indicator builds a complete
// one, and the rows lengthen its texts or take parts away. IndicatorsFileOverflow answers with the
// limit passed, the position of the indicator and the size allowed, or with nothing when all fits.
// IndicatorIncomplete answers yes or no.
TWrittenIndicator Indicator(std::vector<std::string> positive, std::string name = "Q1") {
  return {.Name = std::move(name),
          .Column = "q1",
          .Positive = std::move(positive),
          .Negative = {"no"},
          .Lower = "50",
          .Upper = "80"};
}

// n answers of 13 letters and a digit each.
std::vector<std::string> Answers(std::size_t n) {
  std::vector<std::string> answers;
  // The remainder keeps the number to one digit, so each answer is 14 bytes and the texts repeat
  // after ten. Three hundred of them come to 4200 bytes before anything is put between them.
  for (std::size_t k = 0; k < n; ++k) answers.push_back("answer-number" + std::to_string(k % 10));
  return answers;
}

struct FitRow : test_support::TNamedRow {
  std::vector<TWrittenIndicator> indicators;
  // Empty when the indicators fit.
  std::optional<TIndicatorsFileOverflow> overflow;
};

class IndicatorsFileFit : public testing::TestWithParam<FitRow> {};

// Compares the limit, the position and the size together, so the right limit named at the wrong
// indicator fails too.
TEST_P(IndicatorsFileFit, NamesTheLimitPassed) {
  EXPECT_EQ(IndicatorsFileOverflow(GetParam().indicators), GetParam().overflow);
}

constexpr std::size_t kField = kMaxIndicatorsFieldBytes;

// Positions count from 0, so the long answer in Q2 is reported at 1. Bars are doubled when
// written: kField / 2 + 1 of them fit as typed but not as stored, as 6 bars would take 12 bytes of
// a field of 10. In the row case each of the five long texts is exactly at the field limit, so
// only their sum is too much. The file case has one row more than kMaxIndicatorsFileBytes /
// kField, so the answers alone pass the limit, and its position is 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, IndicatorsFileFit,
    testing::Values(
        FitRow{"a_few_answers", {Indicator({"yes", "oui"})}, std::nullopt},
        FitRow{"an_answer_as_long_as_a_field", {Indicator({std::string(kField, 'y')})}, std::nullopt},
        FitRow{"an_answer_a_byte_longer",
               {Indicator({"yes"}), Indicator({std::string(kField + 1, 'y')}, "Q2")},
               TIndicatorsFileOverflow{TIndicatorsFileLimit::Field, 1, kField}},
        FitRow{"bars_doubled_past_the_field",
               {Indicator({std::string(kField / 2 + 1, '|')})},
               TIndicatorsFileOverflow{TIndicatorsFileLimit::Field, 0, kField}},
        FitRow{"three_hundred_short_answers",
               {Indicator(Answers(300))},
               TIndicatorsFileOverflow{TIndicatorsFileLimit::Field, 0, kField}},
        FitRow{"fields_within_a_row_beyond",
               {TWrittenIndicator{.Name = std::string(kField, 'n'),
                                  .Column = std::string(kField, 'c'),
                                  .Positive = {std::string(kField, 'p')},
                                  .Negative = {std::string(kField, 'q')},
                                  .Excluded = {std::string(kField, 'x')},
                                  .Lower = "50",
                                  .Upper = "80"}},
               TIndicatorsFileOverflow{TIndicatorsFileLimit::Row, 0, kMaxIndicatorsRowBytes}},
        FitRow{"rows_within_a_file_beyond",
               std::vector<TWrittenIndicator>(kMaxIndicatorsFileBytes / kField + 1,
                                              Indicator({std::string(kField, 'y')})),
               TIndicatorsFileOverflow{TIndicatorsFileLimit::File, 0, kMaxIndicatorsFileBytes}}),
    test_support::RowName());

// Only what a new indicator lacks makes it incomplete; a fault in what
// was typed stays the tabulation's to name.
struct IncompleteRow : test_support::TNamedRow {
  TWrittenIndicator indicator;
  bool incomplete;
};

class IncompleteIndicator : public testing::TestWithParam<IncompleteRow> {};

TEST_P(IncompleteIndicator, LacksAColumnOrAnAnswerOfEachKind) {
  EXPECT_EQ(IndicatorIncomplete(GetParam().indicator), GetParam().incomplete);
}

// Starts from a complete indicator, so that the change made is the one possible cause of the
// answer.
TWrittenIndicator Changed(void (*change)(TWrittenIndicator&)) {
  TWrittenIndicator indicator = Indicator({"yes"});
  change(indicator);
  return indicator;
}

// Excluded answers do not stand in for positive or negative ones. A lower standard of 90 above the
// upper 80, or an empty name, still counts as complete.
INSTANTIATE_TEST_SUITE_P(
    Rows, IncompleteIndicator,
    testing::Values(
        IncompleteRow{"complete", Indicator({"yes"}), false},
        IncompleteRow{"no_column", Changed([](TWrittenIndicator& i) { i.Column.clear(); }), true},
        IncompleteRow{"no_positive_answer", Indicator({}), true},
        IncompleteRow{"no_negative_answer", Changed([](TWrittenIndicator& i) { i.Negative.clear(); }), true},
        IncompleteRow{"only_excluded_answers", Changed([](TWrittenIndicator& i) {
                        i.Positive.clear();
                        i.Negative.clear();
                        i.Excluded = {"maybe"};
                      }),
                      true},
        IncompleteRow{"standards_out_of_order", Changed([](TWrittenIndicator& i) { i.Lower = "90"; }), false},
        IncompleteRow{"no_name", Changed([](TWrittenIndicator& i) { i.Name.clear(); }), false}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

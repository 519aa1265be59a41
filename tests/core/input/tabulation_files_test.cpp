// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/answer_text.h"
#include "input/column_answers.h"
#include "input/indicator_definitions_reader.h"
#include "tests/support/named_rows.h"
#include "tests/support/tabulation_fixture.h"

namespace lqas {
namespace {

using namespace test_support;

// Checks how survey answers are folded, counted and listed by kind. A table of spellings fixes
// what FoldedAnswer makes of a text, and the later tests expect that folded form beside the counts
// of ColumnAnswers and in the lists of ReadIndicatorDefinitions. Both readers return a variant
// holding either the result or a TCsvFault, so a test picks the side it expects.
struct Spelling : TNamedRow {
  const char* text;
  const char* folded;
};

class FoldedAnswers : public testing::TestWithParam<Spelling> {};

TEST_P(FoldedAnswers, DropSurroundingSpaceAndCase) {
  EXPECT_EQ(FoldedAnswer(GetParam().text), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(Cases, FoldedAnswers,
                         testing::Values(Spelling{"capital", "Yes", "yes"},
                                         Spelling{"trailing_space", "yes ", "yes"},
                                         Spelling{"shouted", "YES", "yes"},
                                         Spelling{"tabs_and_inner_space", "\tDont Know ", "dont know"},
                                         Spelling{"latin_capitals", "SÍ ÉTÉ", "sí été"},
                                         // × (U+00D7) has no lower case; ß (U+00DF) no capital here.
                                         Spelling{"times_sign_kept", "2×3", "2×3"},
                                         Spelling{"blank", "   ", ""}),
                         RowName());

TEST(ColumnAnswers, CountsEachAnswerOnceWhateverItsSpellingInOrderOfAppearance) {
  // The fixture's header spells this column "bednet_use", so finding it also shows that the case
  // of a column name is ignored.
  const auto answers = ColumnAnswers(kFixtureRecords, "BEDNET_USE");
  ASSERT_TRUE(std::holds_alternative<std::vector<TAnswerCount>>(answers));
  // An entry keeps a spelling as shown, its folded form and its count. Blank answers are counted
  // too, as an entry with empty texts.
  EXPECT_EQ(std::get<std::vector<TAnswerCount>>(answers),
            (std::vector<TAnswerCount>{{"Yes; last night", "yes; last night", 5},
                                       {"No", "no", 2},
                                       {"dont_know", "dont_know", 1},
                                       {"", "", 2}}));
}

TEST(ColumnAnswers, NamesAMissingColumn) {
  const auto answers = ColumnAnswers(kFixtureRecords, "age");
  EXPECT_EQ(std::get<TCsvFault>(answers),
            CsvFault(1, 0, TFileReason::ColumnMissing,
                     {"age", ListedColumns({"_uuid", "Supervision area", "child_vaccinated", "bednet_use",
                                            "remarks"})}));
}

TEST(ColumnAnswers, StopsWhenCancelledAndNotOtherwise) {
  std::atomic<bool> cancelled{false};
  EXPECT_TRUE(std::holds_alternative<std::vector<TAnswerCount>>(
      ColumnAnswers(kFixtureRecords, "BEDNET_USE", &cancelled)));
  // The fixture's counts add up to ten records, so the flag must be looked at long before the
  // first share is due at record 4,096.
  cancelled = true;
  EXPECT_EQ(std::get<TCsvFault>(ColumnAnswers(kFixtureRecords, "BEDNET_USE", &cancelled)).Message,
            "the read was cancelled");
}

TEST(ColumnAnswers, ReportsTheShareReadEveryFewThousandRecords) {
  std::string records = "area,q1\n";
  for (int k = 0; k < 20'000; ++k) records += k % 2 ? "A,yes\n" : "B,no\n";
  std::vector<double> shares;
  // A fifth share would need 20,480 records, and no closing call with 1.0 is expected.
  ColumnAnswers(records, "q1", nullptr, [&](double share) { shares.push_back(share); });
  // After records 4,096, 8,192, 12,288 and 16,384, of rows of about one length.
  ASSERT_EQ(shares.size(), 4u);
  for (std::size_t i = 0; i < shares.size(); ++i)
    EXPECT_NEAR(shares[i], 4096.0 * static_cast<double>(i + 1) / 20'000, 0.001) << i;
}

TEST(ReadIndicatorDefinitions, ReadsListsStandardsAndClassesInAnyColumnOrder) {
  const auto reading = ReadIndicatorDefinitions(
      "upper;lower;column;indicator;negative;positive\n80; 50;q1;\"Q1; card seen\";No|NON;Yes|Oui\n");
  // std::get throws if the file was refused, which fails the test here.
  const auto& definitions = std::get<std::vector<TIndicatorDefinition>>(reading);
  ASSERT_EQ(definitions.size(), 1u);
  const TIndicatorDefinition& q1 = definitions[0];
  EXPECT_EQ(q1.Name, "Q1; card seen");
  EXPECT_EQ(q1.Column, "q1");
  EXPECT_EQ(q1.Classes, 2);
  EXPECT_EQ(q1.LowerText, "50");
  EXPECT_EQ(q1.Upper, 80.0f);
  ASSERT_EQ(q1.Answers.size(), 4u);
  // Positive answers come first although the file's negative column stands before its positive
  // one.
  EXPECT_EQ(q1.Answers[1].Folded, "oui");
  EXPECT_EQ(q1.Answers[1].Kind, TAnswerKind::Positive);
  EXPECT_EQ(q1.Answers[3].Folded, "non");
  EXPECT_EQ(q1.Answers[3].Kind, TAnswerKind::Negative);
}

}  // namespace
}  // namespace lqas

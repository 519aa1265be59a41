// SPDX-License-Identifier: MIT
#include "catalogue/number_notation.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks how numbers quoted in messages are written in four languages, and how a percent held in
// hundredths becomes such a number. A quoted number is an integer count of units plus a number of
// decimals, so the expected texts involve no floating-point rounding. The language is passed as a
// plain index, and these constants must match the order NumberInLanguage uses.
constexpr std::size_t kEnglish = 0, kFrench = 1, kSpanish = 2, kPortuguese = 3;

// As the workbench's locales write them (QLocale "en", "fr", "es", "pt").
struct NotationRow : test_support::TNamedRow {
  // 990 units with one decimal stand for 99.0, whose trailing zero is kept; one unit with two
  // decimals is 0.01.
  TQuotedNumber number;
  std::size_t language;
  // In these rows English groups digits only when this is true. The other languages leave it false
  // and still expect groups: French and Portuguese at 4096, Spanish not there but at 65,536.
  bool grouped;
  const char* shown;
};

class Notation : public testing::TestWithParam<NotationRow> {};

TEST_P(Notation, WritesTheNumberAsTheLanguageDoes) {
  EXPECT_EQ(NumberInLanguage(GetParam().number, GetParam().language, GetParam().grouped), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Notation,
    testing::Values(
        NotationRow{"english_plain", {.Units = 10'000'000}, kEnglish, false, "10000000"},
        NotationRow{"english_grouped_on_request", {.Units = 10'000'000}, kEnglish, true, "10,000,000"},
        NotationRow{"english_decimal", {.Units = 990, .Decimals = 1}, kEnglish, false, "99.0"},
        NotationRow{"french_narrow_no_break_space", {.Units = 4096}, kFrench, false, "4\u202f096"},
        NotationRow{"french_small", {.Units = 999}, kFrench, false, "999"},
        NotationRow{"french_decimal_comma", {.Units = 1, .Decimals = 2}, kFrench, false, "0,01"},
        NotationRow{"spanish_four_digits_plain", {.Units = 4096}, kSpanish, false, "4096"},
        NotationRow{"spanish_five_digits_grouped", {.Units = 65'536}, kSpanish, false, "65.536"},
        NotationRow{"spanish_millions", {.Units = 10'000'000}, kSpanish, false, "10.000.000"},
        NotationRow{"portuguese_four_digits_grouped", {.Units = 4096}, kPortuguese, false, "4.096"},
        NotationRow{"portuguese_decimal_comma", {.Units = 990, .Decimals = 1}, kPortuguese, false, "99,0"},
        NotationRow{"negative", {.Units = -12'345}, kFrench, false, "-12\u202f345"}),
    test_support::RowName());

struct HundredthsRow : test_support::TNamedRow {
  std::int64_t hundredths;
  TQuotedNumber number;
};

class Hundredths : public testing::TestWithParam<HundredthsRow> {};

// 1250 hundredths are 12.50, which become 125 with one decimal; 10,000 become 100 with none, and a
// single hundredth keeps both decimals.
TEST_P(Hundredths, DropTrailingZeroDecimals) {
  EXPECT_EQ(PercentOfHundredths(GetParam().hundredths), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Percents, Hundredths,
                         testing::Values(HundredthsRow{"whole", 10'000, {.Units = 100}},
                                         HundredthsRow{"one_decimal", 1250, {.Units = 125, .Decimals = 1}},
                                         HundredthsRow{"two_decimals", 1, {.Units = 1, .Decimals = 2}},
                                         HundredthsRow{"zero", 0, {.Units = 0}}),
                         test_support::RowName());

}  // namespace
}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "input/population_text.h"

#include <gtest/gtest.h>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks how ReadPopulationText turns typed text and a language's group separator into a
// TPopulationText. Each row pairs one text with one separator and the reading it must give, and
// the single test compares Given and Size in turn. The rows show three outcomes: blank text is not
// given, a well-formed number is given with its size, and anything else is given but keeps the
// default size.
struct PopulationRow : test_support::TNamedRow {
  const char* text;
  // A string and not a char, because separators such as U+202F take several bytes in UTF-8. An
  // empty one means the language groups nothing, so "1,000" is then refused.
  const char* groupSeparator;
  TPopulationText expected;
};

class PopulationTexts : public testing::TestWithParam<PopulationRow> {};

TEST_P(PopulationTexts, AreReadOnlyAsWholeNumbersGroupedAsTheLanguageWrites) {
  const TPopulationText reading = ReadPopulationText(GetParam().text, GetParam().groupSeparator);
  EXPECT_EQ(reading.Given, GetParam().expected.Given);
  EXPECT_EQ(reading.Size, GetParam().expected.Size);
}

// Text was typed but is no usable population. Size keeps its default, which tells this apart from
// blank text, where Given is false too.
constexpr TPopulationText kRefused{.Given = true};

// The first group has one to three digits and later ones exactly three, so "2,50" and "1000,000"
// are refused. Where the separator is a kind of space, a plain space or U+00A0 also groups, but
// two in a row do not. 10,000,000 is the largest size accepted.
INSTANTIATE_TEST_SUITE_P(
    Rows, PopulationTexts,
    testing::Values(PopulationRow{"empty", "  ", ",", {}},
                    PopulationRow{"plain_digits", " 1000 ", ",", {true, 1000}},
                    PopulationRow{"english_groups", "10,000,000", ",", {true, 10'000'000}},
                    PopulationRow{"german_groups", "1.000", ".", {true, 1000}},
                    PopulationRow{"swiss_groups", "12'500", "'", {true, 12'500}},
                    PopulationRow{"french_narrow_no_break_space", "1\u202f500", "\u202f", {true, 1500}},
                    PopulationRow{"french_plain_space", "1 500", "\u202f", {true, 1500}},
                    PopulationRow{"french_no_break_space", "1\u00a0500", "\u202f", {true, 1500}},
                    PopulationRow{"mixed_spaces", "1\u00a0000 000", "\u00a0", {true, 1'000'000}},
                    PopulationRow{"trailing_no_break_space", "1 500\u00a0", "\u202f", {true, 1500}},
                    PopulationRow{"two_spaces", "1  500", "\u202f", kRefused},
                    PopulationRow{"space_where_a_comma_groups", "1 500", ",", kRefused},
                    PopulationRow{"decimal_point", "2.5", ",", kRefused},
                    PopulationRow{"decimal_point_of_a_larger_number", "25.9", ",", kRefused},
                    PopulationRow{"decimal_comma", "2,5", ".", kRefused},
                    PopulationRow{"group_of_two", "2,50", ",", kRefused},
                    PopulationRow{"first_group_of_four", "1000,000", ",", kRefused},
                    PopulationRow{"german_decimal", "1.000,5", ".", kRefused},
                    PopulationRow{"separator_the_language_does_not_write", "1.000", ",", kRefused},
                    PopulationRow{"no_grouping", "1,000", "", kRefused},
                    PopulationRow{"trailing_separator", "1,000,", ",", kRefused},
                    PopulationRow{"zero", "0", ",", kRefused},
                    PopulationRow{"above_the_largest", "10,000,001", ",", kRefused},
                    PopulationRow{"beyond_64_bits", "99999999999999999999", ",", kRefused},
                    PopulationRow{"sign", "-5", ",", kRefused}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

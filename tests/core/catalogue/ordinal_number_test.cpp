// SPDX-License-Identifier: MIT
#include "catalogue/ordinal_number.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks the written ordinal of a number in four languages. One row holds a number and its four
// expected texts, and the loop over them uses the position in the array as the language index, so
// the order of the texts is part of the test.
struct OrdinalRow : test_support::TNamedRow {
  std::int64_t number;
  std::array<const char*, 4> shown;  // English, French, Spanish, Portuguese
};

class Ordinals : public testing::TestWithParam<OrdinalRow> {};

TEST_P(Ordinals, AreWrittenAsEachLanguageWritesThem) {
  for (std::size_t language = 0; language < GetParam().shown.size(); ++language)
    EXPECT_EQ(OrdinalInLanguage(GetParam().number, language), GetParam().shown[language]) << language;
}

// In English the last two digits come before the last one: 11, 12, 13 and 111 take th, yet 21, 22
// and 101 take st or nd. In the French rows 1 alone takes er, so 21 and 101 end in e.
INSTANTIATE_TEST_SUITE_P(
    Rows, Ordinals,
    testing::Values(OrdinalRow{"first", 1, {"1st", "1er", "1.\u00ba", "1.\u00ba"}},
                    OrdinalRow{"second", 2, {"2nd", "2e", "2.\u00ba", "2.\u00ba"}},
                    OrdinalRow{"third", 3, {"3rd", "3e", "3.\u00ba", "3.\u00ba"}},
                    OrdinalRow{"fourth", 4, {"4th", "4e", "4.\u00ba", "4.\u00ba"}},
                    OrdinalRow{"eleventh", 11, {"11th", "11e", "11.\u00ba", "11.\u00ba"}},
                    OrdinalRow{"twelfth", 12, {"12th", "12e", "12.\u00ba", "12.\u00ba"}},
                    OrdinalRow{"thirteenth", 13, {"13th", "13e", "13.\u00ba", "13.\u00ba"}},
                    OrdinalRow{"twenty_first", 21, {"21st", "21e", "21.\u00ba", "21.\u00ba"}},
                    OrdinalRow{"twenty_second", 22, {"22nd", "22e", "22.\u00ba", "22.\u00ba"}},
                    OrdinalRow{"hundred_and_first", 101, {"101st", "101e", "101.\u00ba", "101.\u00ba"}},
                    OrdinalRow{"hundred_and_eleventh", 111, {"111th", "111e", "111.\u00ba", "111.\u00ba"}},
                    OrdinalRow{"thousandth", 1000, {"1000th", "1000e", "1000.\u00ba", "1000.\u00ba"}}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

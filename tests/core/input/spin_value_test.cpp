// SPDX-License-Identifier: MIT
#include "input/spin_value.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks two readings of the text in a spin field. SpinFieldValue gives the whole number as typed,
// without limiting it, and falls back to 1 when the text is no 32-bit whole number.
// ClampedSpinFieldValue gives the value from 1 to 20 that should replace the text, or nullopt when
// the text should stay.
struct SpinRow : test_support::TNamedRow {
  const char* text;
  std::int32_t value;
};

class SpinFieldTexts : public testing::TestWithParam<SpinRow> {};

TEST_P(SpinFieldTexts, ReadAsTheirWholeNumberOrOne) {
  EXPECT_EQ(SpinFieldValue(GetParam().text), GetParam().value);
}

// Leading spaces are skipped but a trailing one makes the text unreadable, giving 1. The smallest
// value is written as a subtraction because the literal 2147483648 does not fit 32 bits before the
// minus applies.
INSTANTIATE_TEST_SUITE_P(Cases, SpinFieldTexts,
                         testing::Values(SpinRow{"plain", "15", 15}, SpinRow{"not_clamped", "35", 35},
                                         SpinRow{"leading_space", " 7", 7}, SpinRow{"plus", "+7", 7},
                                         SpinRow{"minus", "-3", -3},
                                         SpinRow{"leading_zeros", "0000000000000012", 12},
                                         SpinRow{"largest_32_bit", "2147483647", 2147483647},
                                         SpinRow{"smallest_32_bit", "-2147483648", -2147483647 - 1},
                                         SpinRow{"empty", "", 1}, SpinRow{"decimal", "2.5", 1},
                                         SpinRow{"trailing_space", "7 ", 1}, SpinRow{"two_signs", "+-7", 1},
                                         SpinRow{"lone_sign", "-", 1},
                                         SpinRow{"beyond_32_bits", "99999999999", 1}),
                         test_support::RowName());

struct ClampRow : test_support::TNamedRow {
  const char* text;
  // nullopt covers two cases: the number is already in range, or the text is no whole number at
  // all.
  std::optional<std::int32_t> clamped;
};

class ClampedSpinFieldTexts : public testing::TestWithParam<ClampRow> {};

TEST_P(ClampedSpinFieldTexts, ComeBackIntoOneToTwentyWhenTheFocusLeavesOrStayAsTyped) {
  EXPECT_EQ(ClampedSpinFieldValue(GetParam().text), GetParam().clamped);
}

// Size is judged even beyond 32 bits: "99999999999" becomes 20 here, while SpinFieldValue gives 1
// for it. Leading zeros do not make a number large, so the long text ending in 20 stays as typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClampedSpinFieldTexts,
    testing::Values(ClampRow{"in_range_stays_as_typed", " +07", std::nullopt},
                    ClampRow{"above_twenty", "35", 20}, ClampRow{"zero", "0", 1},
                    ClampRow{"negative", "-4", 1}, ClampRow{"beyond_32_bits", "99999999999", 20},
                    ClampRow{"beyond_64_bits", "999999999999999999999999999999", 20},
                    ClampRow{"negative_beyond_32_bits", "-99999999999", 1},
                    ClampRow{"leading_zeros_before_twenty_stay", "000000000000000000020", std::nullopt},
                    ClampRow{"many_zeros", "00000000000000000000", 1}, ClampRow{"negative_zero", "-0", 1},
                    ClampRow{"plus_and_spaces", "  +25", 20},
                    ClampRow{"decimal_is_left_alone", "1.5", std::nullopt},
                    ClampRow{"empty_is_left_alone", "", std::nullopt},
                    ClampRow{"trailing_space_is_left_alone", "12 ", std::nullopt}),
    test_support::RowName());

}  // namespace
}  // namespace lqas

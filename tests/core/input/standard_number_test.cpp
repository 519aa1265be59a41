// SPDX-License-Identifier: MIT
#include "input/standard_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks ReadStandardNumber, which reads a text into a status and a single-precision value. A
// table of short texts covers the syntax, the rounding and the limits of the range. The tests
// after it use texts of thousands to a million digits, where the exact outcome depends on reading
// to the end and on a rule about the power of ten. That power is the written exponent less the
// number of fraction digits.
constexpr float kInf = std::numeric_limits<float>::infinity();

struct NumberRow : test_support::TNamedRow {
  // A view carries its own length, which lets the embedded_nul row pass a NUL as part of the text.
  std::string_view text;
  TNumberStatus status;
  float value;
};

class StandardNumberRows : public testing::TestWithParam<NumberRow> {};

TEST_P(StandardNumberRows, ReadsAsExpected) {
  const NumberRow& row = GetParam();
  const TNumberReading reading = ReadStandardNumber(row.text);
  EXPECT_EQ(reading.Status, row.status) << '"' << row.text << '"';
  // The value is compared for valid numbers only, so the 0 in the other rows is just a filler.
  if (row.status == TNumberStatus::Valid) {
    EXPECT_EQ(reading.Value, row.value) << '"' << row.text << '"';
    // -0.0f equals 0.0f, so the sign of zero needs its own check; the negative_zero row relies on
    // it.
    EXPECT_EQ(std::signbit(reading.Value), std::signbit(row.value)) << '"' << row.text << '"';
  }
}

constexpr auto V = TNumberStatus::Valid;
constexpr auto N = TNumberStatus::NotANumber;
constexpr auto O = TNumberStatus::Overflow;

// From a power of 5120 up the result is a valid infinity, and from -5120 down it is zero, whatever
// the digits, so even "0e5120" is infinite. "10.0e5121" has one fraction digit, giving 5121 - 1 =
// 5120. "1e5000" lies below that limit, so its value is worked out and reported as Overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardNumberRows,
    testing::Values(
        NumberRow{"whole_number", "50", V, 50}, NumberRow{"fraction", "6.3", V, 6.3f},
        NumberRow{"leading_spaces_are_skipped", "   50", V, 50}, NumberRow{"plus_sign", "+50", V, 50},
        NumberRow{"minus_sign", "-10", V, -10}, NumberRow{"exponent", "5e1", V, 50},
        NumberRow{"capital_exponent_with_sign", "500E-1", V, 50},
        NumberRow{"point_without_fraction", "5.", V, 5}, NumberRow{"point_without_integer", ".5", V, 0.5f},
        NumberRow{"lone_point_is_zero", ".", V, 0},
        NumberRow{"digitless_mantissa_with_exponent_is_zero", "e5", V, 0},
        NumberRow{"negative_zero", "-0", V, -0.0f}, NumberRow{"rounds_to_the_single_99", "99.000001", V, 99},
        NumberRow{"rounds_to_the_single_10", "9.99999999", V, 10},
        NumberRow{"many_leading_zeros", "0000000000000000000000000000000000012.5", V, 12.5f},
        NumberRow{"long_fraction", "6.300000000000000000000000000000000000000000000000000001", V, 6.3f},
        NumberRow{"tiny_values_become_zero", "1e-60", V, 0},
        NumberRow{"largest_single", "3.4028234e38", V, 3.4028234e38f}, NumberRow{"empty", "", N, 0},
        NumberRow{"spaces_only", "   ", N, 0}, NumberRow{"lone_sign", "-", N, 0},
        NumberRow{"sign_then_space", "+ 5", N, 0}, NumberRow{"trailing_space", "50 ", N, 0},
        NumberRow{"comma", "12,5", N, 0}, NumberRow{"second_point", "1.2.3", N, 0},
        NumberRow{"percent_sign", "50%", N, 0}, NumberRow{"exponent_without_digits", "5e", N, 0},
        NumberRow{"exponent_sign_without_digits", "5e+", N, 0}, NumberRow{"leading_tab", "\t50", N, 0},
        NumberRow{"hexadecimal", "0x10", N, 0}, NumberRow{"infinity_word", "inf", N, 0},
        NumberRow{"nan_word", "nan", N, 0}, NumberRow{"two_signs", "+-5", N, 0},
        NumberRow{"embedded_nul", std::string_view("5\0", 2), N, 0},
        NumberRow{"above_single_maximum", "1e39", O, 0}, NumberRow{"negative_above_maximum", "-4e38", O, 0},
        NumberRow{"above_extended_maximum", "1e5000", O, 0},
        NumberRow{"power_5120_is_infinity", "1e5120", V, kInf},
        NumberRow{"power_5120_is_infinity_whatever_the_digits", "0e5120", V, kInf},
        NumberRow{"negative_infinity", "-2e6000", V, -kInf},
        NumberRow{"power_from_exponent_less_fraction_digits", "10.0e5121", V, kInf},
        NumberRow{"power_minus_5120_is_zero", "1e-5120", V, 0},
        NumberRow{"power_minus_5120_is_zero_whatever_the_digits", "123456789e-5120", V, 0},
        NumberRow{"exponent_beyond_32_bits", "1e99999999999999999999", V, kInf},
        NumberRow{"negative_exponent_beyond_32_bits", "1e-99999999999999999999", V, 0}),
    test_support::RowName());

TEST(ReadStandardNumber, ReadsAMillionDigitNumberAsOverflow) {
  // Without an exponent or fraction the power of ten is 0, so the infinity rule does not apply and
  // the sheer size gives Overflow.
  EXPECT_EQ(ReadStandardNumber(std::string(1'000'000, '7')).Status, TNumberStatus::Overflow);
}

TEST(ReadStandardNumber, ReadsThousandsOfFractionDigitsCorrectlyRounded) {
  // The power is -5000, still above -5120, so the digits count and the result is the single
  // nearest to one third.
  EXPECT_EQ(ReadStandardNumber("0." + std::string(5000, '3')).Value, 1.0f / 3.0f);
}

TEST(ReadStandardNumber, ReadsAMillionFractionDigitsAsZeroByThePowerOfTenRule) {
  // The power is -1,000,000, below the limit, so the result is zero although the digits spell one
  // third.
  EXPECT_EQ(ReadStandardNumber("0." + std::string(1'000'000, '3')).Value, 0.0f);
}

TEST(ReadStandardNumber, RejectsAMillionDigitsFollowedByABadCharacter) {
  // The syntax decides first: a bad last character outweighs the overflow the digits alone would
  // give.
  EXPECT_EQ(ReadStandardNumber(std::string(1'000'000, '9') + "x").Status, TNumberStatus::NotANumber);
}

// The value is rounded to Extended first, then to Single. 1 + 2^-24 + 2^-64
// is an Extended tie that goes to the even 1 + 2^-24, itself a Single tie
// that goes to 1; a non-zero digit thousands of places later breaks the
// first tie upwards, and the Single result follows.
TEST(ReadStandardNumber, RoundsToExtendedFirstAndLetsFarDigitsBreakATie) {
  const std::string tie = "1.0000000596046447754448351086242752217003726400434970855712890625";
  EXPECT_EQ(ReadStandardNumber(tie).Value, 1.0f);
  // The text has 64 + 2001 = 2065 fraction digits, which keeps the power above -5120; a much
  // longer run of zeros would give 0 instead. The expected value is the next single after 1.
  EXPECT_EQ(ReadStandardNumber(tie + std::string(2000, '0') + "1").Value, std::nextafter(1.0f, 2.0f));
}

}  // namespace
}  // namespace lqas

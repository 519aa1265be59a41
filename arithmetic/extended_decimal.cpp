// SPDX-License-Identifier: MIT
#include "arithmetic/extended_decimal.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <string>

namespace lqas {

namespace {

// Turns decimal digits and a power of ten into the nearest Extended. The soft reading forms an
// exact fraction of big integers, divides once and rounds the quotient to 64 bits by hand, while
// the hardware reading leaves the rounding to from_chars. The exponents here bound the normal
// range: above it there is no value, below it the value is 0.
constexpr std::int32_t kMinExponent = -16382;
constexpr std::int32_t kMaxExponent = 16383;

using boost::multiprecision::cpp_int;

cpp_int PowerOfTen(std::int64_t exponent) {
  return boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(exponent));
}

std::int64_t BitLength(const cpp_int& x) {
  return static_cast<std::int64_t>(boost::multiprecision::msb(x)) + 1;
}

}  // namespace

// The value is numerator / denominator with both whole. Scaling one of them
// by a power of two makes the quotient 66 or 67 bits long, so that it holds
// the 64 kept bits and the rounding bit; the remainder says whether
// anything lies beyond them.
std::optional<SoftExtended> DecimalToSoftExtended(std::string_view digits, std::int64_t scale) {
  cpp_int numerator{std::string(digits)};
  // Zero leaves early because msb, used for the bit lengths below, is not defined for it.
  if (numerator == 0) return SoftExtended(0);
  cpp_int denominator = 1;
  if (scale >= 0)
    numerator *= PowerOfTen(scale);
  else
    denominator = PowerOfTen(-scale);

  const std::int64_t shift = 66 + BitLength(denominator) - BitLength(numerator);
  if (shift >= 0)
    numerator <<= static_cast<unsigned>(shift);
  else
    denominator <<= static_cast<unsigned>(-shift);
  cpp_int quotient, remainder;
  boost::multiprecision::divide_qr(numerator, denominator, quotient, remainder);

  std::int64_t excess = BitLength(quotient) - 64;
  cpp_int kept = quotient >> static_cast<unsigned>(excess);
  const cpp_int dropped = quotient - (kept << static_cast<unsigned>(excess));
  const cpp_int half = cpp_int(1) << static_cast<unsigned>(excess - 1);
  // Exactly half is a true tie only if the division left no remainder; then an odd kept value goes
  // up to the even one.
  if (dropped > half || (dropped == half && (remainder != 0 || boost::multiprecision::bit_test(kept, 0)))) {
    kept += 1;
    // Adding 1 to 64 one-bits gives 2^64, which is 65 bits long; halving it is exact and the
    // exponent takes up the difference.
    if (BitLength(kept) > 64) {
      kept >>= 1;
      ++excess;
    }
  }

  // The top kept bit weighs 2^63. For "1" with scale 0, shift is 66, the quotient 2^66 and excess
  // 3, so the exponent is 63 + 3 - 66 = 0.
  const std::int64_t exponent = 63 + excess - shift;
  if (exponent > kMaxExponent) return std::nullopt;
  if (exponent < kMinExponent) return SoftExtended(0);
  return SoftExtended::FromParts({.Negative = false,
                                  .Exponent = static_cast<std::int32_t>(exponent),
                                  .Significand = kept.convert_to<std::uint64_t>()});
}

#if LQAS_HAS_X87

std::optional<long double> DecimalToLongDouble(std::string_view digits, std::int64_t scale) {
  std::string text(digits);
  text += 'e';
  text += std::to_string(scale);
  long double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars reports too large and too small alike, so the power of ten of the first digit
    // tells them apart: "5" with scale 5000 is too large, with -5000 it reads as 0.
    const auto leading = scale + static_cast<std::int64_t>(digits.size()) - 1;
    if (leading > 0) return std::nullopt;
    return 0.0L;
  }
  return value;
}

#endif

std::optional<Extended> DecimalToExtended(std::string_view digits, std::int64_t scale) {
#if LQAS_EXTENDED_SOFT
  return DecimalToSoftExtended(digits, scale);
#else
  return DecimalToLongDouble(digits, scale);
#endif
}

}  // namespace lqas

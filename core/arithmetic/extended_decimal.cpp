// SPDX-License-Identifier: MIT
#include "arithmetic/extended_decimal.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <string>

namespace lqas {

namespace {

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
std::optional<TExtendedParts> DecimalToExtendedParts(std::string_view digits, std::int64_t scale) {
  cpp_int numerator{std::string(digits)};
  if (numerator == 0) return TExtendedParts{};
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
  if (dropped > half || (dropped == half && (remainder != 0 || boost::multiprecision::bit_test(kept, 0)))) {
    kept += 1;
    if (BitLength(kept) > 64) {
      kept >>= 1;
      ++excess;
    }
  }

  const std::int64_t exponent = 63 + excess - shift;
  if (exponent > kMaxExponent) return std::nullopt;
  if (exponent < kMinExponent) return TExtendedParts{};
  return TExtendedParts{.Negative = false,
                        .Exponent = static_cast<std::int32_t>(exponent),
                        .Significand = kept.convert_to<std::uint64_t>()};
}

}  // namespace lqas

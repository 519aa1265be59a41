// SPDX-License-Identifier: MIT
#include "input/standard_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "arithmetic/decimal_scanner.h"
#include "arithmetic/extended_decimal.h"

namespace lqas {

namespace {

// More significant digits than this cannot change the Single result: every
// rounding boundary that matters has far fewer digits. Beyond it a trailing
// 1 stands for the dropped non-zero digits so that rounding still sees them.
constexpr std::size_t kKeptDigits = 800;
// Decimal exponents of the leading digit beyond which the value is certainly
// outside Extended (and so far outside Single).
constexpr std::int64_t kHugeLeadingExponent = 4940;
constexpr std::int64_t kTinyLeadingExponent = -4960;

Extended Signed(bool negative, const Extended& magnitude) { return negative ? -magnitude : magnitude; }

// The magnitude digits × 10^power, correctly rounded to Extended.
// Returns false when the value is too large for Extended.
bool ToExtended(const TScannedNumber& number, std::int64_t power, Extended& value) {
  std::string digits = number.Significant;
  const auto dropped =
      static_cast<std::int64_t>(number.SignificantCount) - static_cast<std::int64_t>(digits.size());
  std::int64_t scale = power + dropped;
  if (number.DroppedNonZero) {
    digits += '1';
    --scale;
  }
  const std::int64_t leading = power + number.SignificantCount - 1;
  if (leading > kHugeLeadingExponent) return false;
  if (leading < kTinyLeadingExponent) {
    value = 0;
    return true;
  }
  const std::optional<Extended> read = DecimalToExtended(digits, scale);
  if (!read) return false;
  value = *read;
  return true;
}

}  // namespace

std::optional<TExactStandard> ExactStandardFromText(std::string_view text) {
  TScannedNumber number;
  if (!ScanDecimalNumber(text, number) || number.Negative) return std::nullopt;
  std::string digits = number.Significant;
  std::int64_t power = number.Exponent - number.FractionDigits;
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++power;
  }
  if (digits.empty()) return TExactStandard{};
  constexpr std::int64_t kWholeDigits = 18 - kMaxExactPlaces;
  if (power < -kMaxExactPlaces || static_cast<std::int64_t>(digits.size()) + power > kWholeDigits)
    return std::nullopt;
  std::int64_t value = 0;
  for (const char digit : digits) value = value * 10 + (digit - '0');
  for (; power > 0; --power) value *= 10;
  return TExactStandard{value, static_cast<std::int32_t>(-power)};
}

TNumberReading ReadStandardNumber(std::string_view text) {
  TScannedNumber number;
  if (!ScanDecimalNumber(text, number, kKeptDigits)) return {TNumberStatus::NotANumber, 0};

  const std::int64_t power = number.Exponent - number.FractionDigits;
  const bool infinite = power >= kInfiniteDecimalPower;
  Extended magnitude = 0;
  if (infinite) {
    magnitude = std::numeric_limits<double>::infinity();
  } else if (power > -kInfiniteDecimalPower && number.SignificantCount > 0) {
    if (!ToExtended(number, power, magnitude)) return {TNumberStatus::Overflow, 0};
  }
  const Single stored = ToSingle(Signed(number.Negative, magnitude));
  if (std::isinf(stored) && !infinite) return {TNumberStatus::Overflow, 0};
  return {TNumberStatus::Valid, stored};
}

}  // namespace lqas

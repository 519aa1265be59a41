// SPDX-License-Identifier: MIT
#include "arithmetic/standard_positives.h"

#include <algorithm>

#include "arithmetic/decimal_scanner.h"

namespace lqas {

namespace {

// Leading digits kept for the quick count; the rest only decide a count
// that the kept ones leave open.
constexpr std::size_t kHeadDigits = 40;

// The decimal digits of digits × factor, for a factor up to 10^7: one pass
// with a carry, so that a text of any length costs time in proportion.
std::string MultiplyDigits(const std::string& digits, std::int64_t factor) {
  std::string product;
  std::int64_t carry = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const std::int64_t place = (*it - '0') * factor + carry;
    product += static_cast<char>('0' + place % 10);
    carry = place / 10;
  }
  for (; carry > 0; carry /= 10) product += static_cast<char>('0' + carry % 10);
  std::reverse(product.begin(), product.end());
  return product;
}

struct TScaledCount {
  std::int64_t Whole = 0;  // ⌊digits × 10^power × N / 100⌋
  bool Fraction = false;   // and something after the point
  bool Huge = false;       // beyond any standard the checks let through
};

// N × s / 100 = (digits × N) × 10^(power − 2): whole digits, then a
// fraction that rounds the count up if any of its digits is not zero.
TScaledCount ScaledCount(const std::string& digits, std::int64_t power, std::int64_t count) {
  const std::string product = MultiplyDigits(digits, count);
  const std::int64_t shift = power - 2;
  const auto length = static_cast<std::int64_t>(product.size());
  const std::int64_t wholeLength = shift >= 0 ? length + shift : std::max<std::int64_t>(0, length + shift);
  if (wholeLength > 18) return {.Huge = true};
  TScaledCount scaled;
  for (std::int64_t k = 0; k < wholeLength; ++k)
    scaled.Whole = scaled.Whole * 10 + (k < length ? product[k] - '0' : 0);
  scaled.Fraction =
      shift < 0 && product.find_first_not_of('0', static_cast<std::size_t>(wholeLength)) != std::string::npos;
  return scaled;
}

std::int64_t Ceiling(const TScaledCount& scaled, std::int64_t count) {
  return scaled.Huge ? count : std::min(count, scaled.Whole + (scaled.Fraction ? 1 : 0));
}

std::int64_t Floor(const TScaledCount& scaled, std::int64_t count) {
  return scaled.Huge ? count : std::min(count, scaled.Whole);
}

// The digit string one unit in its last place larger.
std::string OneUnitMore(std::string digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return digits;
    }
    *it = '0';
  }
  return '1' + digits;
}

}  // namespace

StandardPositives::StandardPositives(std::string_view text) {
  TScannedNumber number;
  if (!ScanDecimalNumber(text, number) || number.Negative || number.SignificantCount == 0) return;
  power_ = number.Exponent - number.FractionDigits;
  if (power_ <= -kInfiniteDecimalPower) return;  // read as 0, whatever the digits
  digits_ = std::move(number.Significant);
  while (digits_.size() > 1 && digits_.back() == '0') {
    digits_.pop_back();
    ++power_;
  }
  if (digits_.size() > kHeadDigits) {
    head_ = digits_.substr(0, kHeadDigits);
    headUp_ = OneUnitMore(head_);
    headPower_ = power_ + static_cast<std::int64_t>(digits_.size() - kHeadDigits);
  }
}

// With a head, the digits after it are not all zero, so N × s / 100 lies
// strictly between the head's value and that of the head one unit more:
// where both bound it to the same whole number, that decides the count
// without the long product.

std::int64_t StandardPositives::CeilingAt(std::int64_t count) const {
  if (digits_.empty()) return 0;
  if (head_.empty()) return Ceiling(ScaledCount(digits_, power_, count), count);
  const TScaledCount low = ScaledCount(head_, headPower_, count);
  const TScaledCount high = ScaledCount(headUp_, headPower_, count);
  if (!low.Huge && !high.Huge) {
    const std::int64_t above = low.Whole + 1;
    if (above == high.Whole + (high.Fraction ? 1 : 0)) return std::min(count, above);
  }
  return Ceiling(ScaledCount(digits_, power_, count), count);
}

std::int64_t StandardPositives::FloorAt(std::int64_t count) const {
  if (digits_.empty()) return 0;
  if (head_.empty()) return Floor(ScaledCount(digits_, power_, count), count);
  const TScaledCount low = ScaledCount(head_, headPower_, count);
  const TScaledCount high = ScaledCount(headUp_, headPower_, count);
  if (!low.Huge && !high.Huge && (high.Whole == low.Whole || (high.Whole == low.Whole + 1 && !high.Fraction)))
    return std::min(count, low.Whole);
  return Floor(ScaledCount(digits_, power_, count), count);
}

// Digits without leading or trailing zeros: the place of the leading digit
// orders two values, and where it is the same the digits do as text.
bool StandardPositives::Below(const StandardPositives& other) const {
  if (digits_.empty() || other.digits_.empty()) return digits_.empty() && !other.digits_.empty();
  const std::int64_t leading = power_ + static_cast<std::int64_t>(digits_.size());
  const std::int64_t otherLeading = other.power_ + static_cast<std::int64_t>(other.digits_.size());
  if (leading != otherLeading) return leading < otherLeading;
  return digits_ < other.digits_;
}

std::int64_t PositivesAtStandard(std::string_view text, std::int64_t population) {
  return StandardPositives(text).CeilingAt(population);
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "input/standard_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "arithmetic/extended_decimal.h"

namespace lqas {

namespace {

constexpr std::int64_t kInfinitePower = 5120;
// Exponents are only compared with ±kInfinitePower, so larger ones saturate
// here instead of overflowing.
constexpr std::int64_t kExponentCap = 1'000'000'000;
// More significant digits than this cannot change the Single result: every
// rounding boundary that matters has far fewer digits. Beyond it a trailing
// 1 stands for the dropped non-zero digits so that rounding still sees them.
constexpr std::size_t kKeptDigits = 800;
// Decimal exponents of the leading digit beyond which the value is certainly
// outside Extended (and so far outside Single).
constexpr std::int64_t kHugeLeadingExponent = 4940;
constexpr std::int64_t kTinyLeadingExponent = -4960;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct TScannedNumber {
  bool Negative = false;
  std::string Significant;  // digits without leading zeros, at most kKeptDigits + 1
  std::int64_t SignificantCount = 0;
  bool DroppedNonZero = false;
  std::int64_t FractionDigits = 0;
  std::int64_t Exponent = 0;
};

class Scanner {
 public:
  explicit Scanner(std::string_view text, std::size_t keptDigits = kKeptDigits)
      : text_(text), keptDigits_(keptDigits) {}

  bool Scan(TScannedNumber& number) {
    while (Peek() == ' ') ++pos_;
    if (AtEnd()) return false;
    if (Peek() == '+' || Peek() == '-') {
      number.Negative = Peek() == '-';
      ++pos_;
      if (AtEnd()) return false;
    }
    ScanDigits(number, false);
    if (Peek() == '.') {
      ++pos_;
      ScanDigits(number, true);
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++pos_;
      if (!ScanExponent(number.Exponent)) return false;
    }
    return AtEnd();
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

  void ScanDigits(TScannedNumber& number, bool afterPoint) {
    for (; !AtEnd() && IsDigit(Peek()); ++pos_) {
      const char digit = Peek();
      if (afterPoint) ++number.FractionDigits;
      if (number.SignificantCount == 0 && digit == '0') continue;
      ++number.SignificantCount;
      if (number.Significant.size() < keptDigits_)
        number.Significant += digit;
      else if (digit != '0')
        number.DroppedNonZero = true;
    }
  }

  bool ScanExponent(std::int64_t& exponent) {
    bool negative = false;
    if (Peek() == '+' || Peek() == '-') {
      negative = Peek() == '-';
      ++pos_;
    }
    if (!IsDigit(Peek())) return false;
    std::int64_t value = 0;
    for (; !AtEnd() && IsDigit(Peek()); ++pos_)
      if (value < kExponentCap) value = value * 10 + (Peek() - '0');
    exponent = negative ? -value : value;
    return true;
  }

  std::string_view text_;
  std::size_t keptDigits_;
  std::size_t pos_ = 0;
};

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

}  // namespace

namespace {

// Leading digits kept for the quick count; the rest only decide a count
// that the kept ones leave open.
constexpr std::size_t kHeadDigits = 40;

struct TScaledCount {
  std::int64_t Whole = 0;  // ⌊digits × 10^power × N / 100⌋
  bool Fraction = false;   // and something after the point
  bool Huge = false;       // beyond any standard the checks let through
};

// N × s / 100 = (digits × N) × 10^(power − 2): whole digits, then a
// fraction that rounds the count up if any of its digits is not zero.
TScaledCount ScaledCount(const std::string& digits, std::int64_t power, std::int64_t population) {
  const std::string product = MultiplyDigits(digits, population);
  const std::int64_t shift = power - 2;
  const auto length = static_cast<std::int64_t>(product.size());
  const std::int64_t wholeLength = shift >= 0 ? length + shift : std::max<std::int64_t>(0, length + shift);
  if (wholeLength > 18) return {.Huge = true};
  TScaledCount count;
  for (std::int64_t k = 0; k < wholeLength; ++k)
    count.Whole = count.Whole * 10 + (k < length ? product[k] - '0' : 0);
  count.Fraction =
      shift < 0 && product.find_first_not_of('0', static_cast<std::size_t>(wholeLength)) != std::string::npos;
  return count;
}

std::int64_t CeilingCount(const TScaledCount& count, std::int64_t population) {
  return count.Huge ? population : std::min(population, count.Whole + (count.Fraction ? 1 : 0));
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
  if (!Scanner(text, std::string::npos).Scan(number) || number.Negative || number.SignificantCount == 0)
    return;
  power_ = number.Exponent - number.FractionDigits;
  if (power_ <= -kInfinitePower) return;  // read as 0, whatever the digits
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

std::int64_t StandardPositives::At(std::int64_t population) const {
  if (digits_.empty()) return 0;
  if (head_.empty()) return CeilingCount(ScaledCount(digits_, power_, population), population);
  // The digits after the head are not all zero, so N × s / 100 lies
  // strictly between the head's count and that of the head one unit more:
  // where both give the same ceiling, it is the count.
  const TScaledCount low = ScaledCount(head_, headPower_, population);
  const TScaledCount high = ScaledCount(headUp_, headPower_, population);
  if (!low.Huge && !high.Huge) {
    const std::int64_t above = low.Whole + 1;
    if (above == high.Whole + (high.Fraction ? 1 : 0)) return std::min(population, above);
  }
  return CeilingCount(ScaledCount(digits_, power_, population), population);
}

std::int64_t StandardPositives::FloorAt(std::int64_t n) const {
  if (digits_.empty()) return 0;
  const TScaledCount count = ScaledCount(digits_, power_, n);
  return count.Huge ? n : std::min(n, count.Whole);
}

std::int64_t PositivesAtStandard(std::string_view text, std::int64_t population) {
  return StandardPositives(text).At(population);
}

std::optional<TExactStandard> ExactStandardFromText(std::string_view text) {
  TScannedNumber number;
  if (!Scanner(text, std::string::npos).Scan(number) || number.Negative) return std::nullopt;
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
  if (!Scanner(text).Scan(number)) return {TNumberStatus::NotANumber, 0};

  const std::int64_t power = number.Exponent - number.FractionDigits;
  const bool infinite = power >= kInfinitePower;
  Extended magnitude = 0;
  if (infinite) {
    magnitude = std::numeric_limits<double>::infinity();
  } else if (power > -kInfinitePower && number.SignificantCount > 0) {
    if (!ToExtended(number, power, magnitude)) return {TNumberStatus::Overflow, 0};
  }
  const Single stored = ToSingle(Signed(number.Negative, magnitude));
  if (std::isinf(stored) && !infinite) return {TNumberStatus::Overflow, 0};
  return {TNumberStatus::Valid, stored};
}

}  // namespace lqas

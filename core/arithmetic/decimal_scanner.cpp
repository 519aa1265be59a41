// SPDX-License-Identifier: MIT
#include "arithmetic/decimal_scanner.h"

namespace lqas {

namespace {

// Exponents are only compared with ±kInfiniteDecimalPower, so larger ones
// saturate here instead of overflowing.
constexpr std::int64_t kExponentCap = 1'000'000'000;

// A plain range comparison, independent of locale; bytes outside ASCII are not digits whether char
// is signed or not.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Scanner {
 public:
  Scanner(std::string_view text, std::size_t keptDigits) : text_(text), keptDigits_(keptDigits) {}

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
  // Returns a NUL at the end so callers can test for a character without a bounds check. A NUL
  // inside the text still fails the scan, since AtEnd goes by position.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

  // With two kept digits, "0.0520" gives Significant "52", SignificantCount 3 and FractionDigits
  // 4. Zeros after the point count as fraction digits even when they are leading, or the scale
  // would be lost; the final dropped 0 leaves DroppedNonZero unset.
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
    // Once value reaches the cap it stops growing, at under 10^10, but the remaining digits are
    // still consumed so that Scan can reach the end.
    for (; !AtEnd() && IsDigit(Peek()); ++pos_)
      if (value < kExponentCap) value = value * 10 + (Peek() - '0');
    exponent = negative ? -value : value;
    return true;
  }

  std::string_view text_;
  std::size_t keptDigits_;
  std::size_t pos_ = 0;
};

}  // namespace

// Expects a freshly constructed number, because the scan adds to its counts and digits. After a
// false return it may hold a partial reading.
bool ScanDecimalNumber(std::string_view text, TScannedNumber& number, std::size_t keptDigits) {
  return Scanner(text, keptDigits).Scan(number);
}

}  // namespace lqas

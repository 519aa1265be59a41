// SPDX-License-Identifier: MIT
#include "input/spin_value.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace lqas {

namespace {

struct TWholeNumberText {
  bool Negative = false;
  std::string_view Digits;  // at least one, leading zeros removed but for a last 0
};

// Leading spaces, an optional sign, then decimal digits to the end.
std::optional<TWholeNumberText> ScanWholeNumber(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  TWholeNumberText number;
  if (text.starts_with('+') || text.starts_with('-')) {
    number.Negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  number.Digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
  return number;
}

}  // namespace

std::int32_t SpinFieldValue(std::string_view text) {
  const auto number = ScanWholeNumber(text);
  if (!number || number->Digits.size() > 10) return kMinErrorLevel;
  std::int64_t magnitude = 0;
  std::from_chars(number->Digits.data(), number->Digits.data() + number->Digits.size(), magnitude);
  const std::int64_t value = number->Negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return kMinErrorLevel;
  return static_cast<std::int32_t>(value);
}

// Decided on the digits, so that a whole number of any length comes back
// as 20 (or 1), not only one that fits an integer type.
std::optional<std::int32_t> ClampedSpinFieldValue(std::string_view text) {
  const auto number = ScanWholeNumber(text);
  if (!number) return std::nullopt;
  if (number->Negative || number->Digits == "0") return kMinErrorLevel;
  if (number->Digits.size() > 2) return kMaxErrorLevel;
  std::int32_t value = 0;
  std::from_chars(number->Digits.data(), number->Digits.data() + number->Digits.size(), value);
  if (value > kMaxErrorLevel) return kMaxErrorLevel;
  return std::nullopt;
}

}  // namespace lqas

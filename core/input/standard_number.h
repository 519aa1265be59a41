// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/exact_rule_sums.h"

namespace lqas {

enum class TNumberStatus { Valid, NotANumber, Overflow };

struct TNumberReading {
  TNumberStatus Status = TNumberStatus::NotANumber;
  float Value = 0;
};

// Reads a standard field's text strictly: leading spaces, an optional sign,
// digits with an optional "." (either side may be empty; no digits at all
// reads as 0), an optional exponent "e"/"E" with optional sign and at least
// one digit, and nothing after. "." is the decimal point in every locale.
// The value is formed at Extended, correctly rounded, and stored as Single;
// a finite value that does not fit a Single is an Overflow. A power of ten
// (exponent less digits after the point) of 5120 or more reads as infinity
// and one of −5120 or less as zero, whatever the digits. Linear in the
// length of the text, for any bytes.
TNumberReading ReadStandardNumber(std::string_view text);

// ⌈N × s / 100⌉, the positives in an area of N at the standard s that
// `text` spells, worked out from its decimal digits rather than from its
// Single value (6.3 % of 1,000 is 63, where the Single 6.3 would give 64).
// For a text ReadStandardNumber reads as a valid standard from 0 to 99;
// linear in its length.
std::int64_t PositivesAtStandard(std::string_view text, std::int64_t population);

// The same for many populations: the text is read once, and each count
// costs the same however long the text is, but for the rare population
// whose count its first 40 digits leave open.
class StandardPositives {
 public:
  explicit StandardPositives(std::string_view text);
  std::int64_t At(std::int64_t population) const;
  // ⌊n × s / 100⌋, exactly from the digits.
  std::int64_t FloorAt(std::int64_t n) const;

 private:
  std::string digits_;  // significant, no trailing zeros; empty: every count is 0
  std::int64_t power_ = 0;
  std::string head_, headUp_;  // the first 40 digits and one unit more, for a longer text
  std::int64_t headPower_ = 0;
};

// The decimal a standard's text spells, exactly; none when it is not a
// number from 0 up, or needs more than kMaxExactPlaces decimals.
std::optional<TExactStandard> ExactStandardFromText(std::string_view text);

}  // namespace lqas

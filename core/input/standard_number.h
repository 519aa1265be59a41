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

// The decimal a standard's text spells, exactly; none when it is not a
// number from 0 up, or needs more than kMaxExactPlaces decimals.
std::optional<TExactStandard> ExactStandardFromText(std::string_view text);

}  // namespace lqas

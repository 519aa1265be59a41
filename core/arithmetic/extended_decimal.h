// SPDX-License-Identifier: MIT
#pragma once

// Decimal text to Extended, the one place the standards enter the
// arithmetic. The reading is exact big-integer arithmetic, the same on
// every backend and target: WebAssembly's C++ library has no long double
// from_chars, and MinGW's C library rounds some long double ties wrongly.

#include <cstdint>
#include <optional>
#include <string_view>

#include "arithmetic/extended_arithmetic.h"

namespace lqas {

// digits × 10^scale rounded once to the nearest Extended, ties to even.
// `digits` holds decimal digits only and no more than a few thousand of
// them. Nothing is returned when the magnitude is beyond the largest finite
// Extended; one below the normal range reads as 0.
std::optional<TExtendedParts> DecimalToExtendedParts(std::string_view digits, std::int64_t scale);

inline std::optional<Extended> DecimalToExtended(std::string_view digits, std::int64_t scale) {
  const std::optional<TExtendedParts> parts = DecimalToExtendedParts(digits, scale);
  if (!parts) return std::nullopt;
  return ExtendedFromParts(*parts);
}

}  // namespace lqas

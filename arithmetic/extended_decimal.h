// SPDX-License-Identifier: MIT
#pragma once

// Decimal text to Extended, the one place the standards enter the
// arithmetic. WebAssembly's C++ library has no long double from_chars, and
// the soft backend has no long double at all, so each backend reads
// decimals its own way; both round once, to nearest with ties to even.

#include <cstdint>
#include <optional>
#include <string_view>

#include "arithmetic/extended_arithmetic.h"

namespace lqas {

// digits × 10^scale rounded once to the nearest Extended. `digits` holds
// decimal digits only and no more than a few thousand of them. Nothing is
// returned when the magnitude is beyond the largest finite Extended; one
// below the normal range reads as 0.
std::optional<Extended> DecimalToExtended(std::string_view digits, std::int64_t scale);

// The soft reading on every backend: exact big-integer arithmetic.
std::optional<SoftExtended> DecimalToSoftExtended(std::string_view digits, std::int64_t scale);

#if LQAS_HAS_X87
// The hardware reading: the C library's correctly rounded long double.
std::optional<long double> DecimalToLongDouble(std::string_view digits, std::int64_t scale);
#endif

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// The precision rules every plan figure depends on, kept in one place.
//
// Three widths are used and each value has a fixed one:
//   Single   IEEE 32-bit: Q values, the running sums of terms, risks.
//   double   IEEE 64-bit: ln(k!), which only the coefficient table holds.
//   Extended the x87 80-bit format, a 64-bit significand: every other step.
// Narrowing and rounding to integers go to nearest, ties to even.
//
// Extended has two backends, chosen when the program is built
// (LQAS_EXTENDED_SOFT, set by CMake's LQAS_EXTENDED option):
//   x87   `long double` on GCC or Clang for x86, the hardware format.
//   soft  SoftExtended, the same format in software, for every other target.
// Both perform only +, −, ×, ÷, comparisons and exact conversions, each
// correctly rounded, so they agree bit for bit. ln and exp, which the x87
// computes in its own way, feed only ln k! and C(n, i) for n ≤ 99; those are
// a generated table (calc/binomial_coefficient_data.cpp), the same for both.

#include <cstdint>

#include "arithmetic/extended_parts.h"
#include "arithmetic/soft_extended.h"
#include "arithmetic/x87_steps.h"

#ifndef LQAS_EXTENDED_SOFT
#define LQAS_EXTENDED_SOFT (!LQAS_HAS_X87)
#endif

#if !LQAS_EXTENDED_SOFT && !LQAS_HAS_X87
#error "The x87 backend needs GCC or Clang on x86; build with LQAS_EXTENDED=soft."
#endif

namespace lqas {

using Single = float;

#if LQAS_EXTENDED_SOFT
using Extended = SoftExtended;
inline constexpr const char* kExtendedBackend = "soft";
#else
using Extended = long double;
inline constexpr const char* kExtendedBackend = "x87";
#endif

// base^exponent for exponent ≥ 0 by binary exponentiation from the lowest
// bit. A zero exponent gives 1 for any base (0^0 = 1); a zero base gives 0.
Extended IntPower(Extended base, std::int32_t exponent);

// Narrowing to Single, rounding to nearest with ties to even.
inline Single ToSingle(const Extended& x) { return static_cast<Single>(x); }

// Nearest 64-bit integer, halves to the even neighbour. NaN, infinities and
// values beyond the 64-bit range give INT64_MIN, as the x87 fistp does.
std::int64_t RoundToInt64(const Extended& x);

// Nearest 64-bit integer of a soft value by the same rule, on every backend.
std::int64_t SoftRoundToInt64(const SoftExtended& x);

Extended ExtendedFromParts(const TExtendedParts& parts);
TExtendedParts ExtendedParts(const Extended& x);

}  // namespace lqas

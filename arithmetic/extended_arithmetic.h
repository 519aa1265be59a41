// SPDX-License-Identifier: MIT
#pragma once

// The precision rules every plan figure depends on, kept in one place.
//
// Three widths are used and each value has a fixed one:
//   Single   IEEE 32-bit: Q values, the running sums of terms, risks.
//   double   IEEE 64-bit: ln(k!) and its running sum.
//   Extended x87 80-bit with a 64-bit significand: every other step.
// Narrowing and rounding to integers go to nearest, ties to even. On x86 with
// GCC or Clang, `long double` is the x87 format and ln/exp run on the x87
// instructions themselves (fyl2x, f2xm1, frndint, fscale), because the tables
// users plan surveys from were defined by exactly those steps; a correctly
// rounded libm exp can differ in the last bit and move a risk across a
// percent boundary. Elsewhere the widest available type stands in and the
// build says so.

#include <cstdint>
#include <limits>

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define LQAS_HAS_X87 1
#else
#define LQAS_HAS_X87 0
#endif

namespace lqas {

using Single = float;
using Extended = long double;

inline constexpr bool kExtendedIsX87 = LQAS_HAS_X87 && std::numeric_limits<Extended>::digits == 64;

// ln x formed as ln 2 × log2 x and rounded once to Extended.
Extended ExtendedLn(Extended x);

// e^x formed as 2^y with y = x × log2 e: y splits into the nearest integer k
// and the remainder f, 2^f − 1 is formed, 1 added and the sum scaled by 2^k.
// ExtendedExp(0) is exactly 1.
Extended ExtendedExp(Extended x);

// base^exponent for exponent ≥ 0 by binary exponentiation from the lowest
// bit. A zero exponent gives 1 for any base (0^0 = 1); a zero base gives 0.
Extended IntPower(Extended base, std::int32_t exponent);

// Narrowing to Single, rounding to nearest with ties to even.
inline Single ToSingle(Extended x) { return static_cast<Single>(x); }

// Nearest 64-bit integer, halves to the even neighbour.
std::int64_t RoundToInt64(Extended x);

}  // namespace lqas

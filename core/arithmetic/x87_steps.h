// SPDX-License-Identifier: MIT
#pragma once

// The x87 instructions themselves, on `long double`, where the hardware has
// them (GCC or Clang on x86). ln and exp are used only to generate and to
// verify the coefficient table: the tables users plan surveys from were
// defined by exactly these instruction sequences, and a correctly rounded
// ln or 2^x − 1 differs from them in the last bit for some coefficients.

#include <cstdint>

#include "arithmetic/extended_parts.h"

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define LQAS_HAS_X87 1
#else
#define LQAS_HAS_X87 0
#endif

#if LQAS_HAS_X87

namespace lqas {

// ln x formed as ln 2 × log2 x (fldln2, fyl2x) and rounded once.
long double X87Ln(long double x);

// e^x formed as 2^y with y = x × log2 e: y splits into the nearest integer k
// and the remainder f, 2^f − 1 is formed (f2xm1), 1 added and the sum
// scaled by 2^k (fscale). X87Exp(0) is exactly 1.
long double X87Exp(long double x);

// fistp: nearest 64-bit integer by the FPU's rounding mode, to nearest with
// ties to even; NaN, infinities and values out of range give INT64_MIN.
std::int64_t X87RoundToInt64(long double x);

TExtendedParts X87Parts(long double x);
long double X87FromParts(const TExtendedParts& parts);

}  // namespace lqas

#endif

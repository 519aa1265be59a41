// SPDX-License-Identifier: MIT
#include "arithmetic/extended_arithmetic.h"

#include <cmath>

#if !LQAS_HAS_X87
#pragma message( \
    "No x87 extended format on this target: the widest floating type stands in, so results may differ from x87 builds in the last bit.")
#endif

namespace lqas {

#if LQAS_HAS_X87

namespace {

// Computes logarithms, exponentials, whole powers and integer rounding in Extended. With x87,
// small wrappers each issue one instruction and the public functions chain them; elsewhere library
// calls follow the same split of the exponent into a whole part and a remainder.
Extended LoadLn2() {
  Extended c;
  asm("fldln2" : "=t"(c));
  return c;
}

Extended LoadLog2e() {
  Extended c;
  asm("fldl2e" : "=t"(c));
  return c;
}

// fyl2x computes st(1) × log2 st(0) and pops st(1).
Extended MulLog2(Extended y, Extended x) {
  Extended r;
  // The clobber tells the compiler that the register holding y is popped.
  asm("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}

Extended RoundToIntegral(Extended x) {
  asm("frndint" : "+t"(x));
  return x;
}

// f2xm1 is defined only for arguments from -1 to 1; ExtendedExp passes a remainder of at most one
// half in size.
Extended Exp2Minus1(Extended f) {
  asm("f2xm1" : "+t"(f));
  return f;
}

Extended Scale(Extended x, Extended k) {
  Extended r;
  asm("fscale" : "=t"(r) : "0"(x), "u"(k));
  return r;
}

}  // namespace

Extended ExtendedLn(Extended x) { return MulLog2(LoadLn2(), x); }

Extended ExtendedExp(Extended x) {
  const Extended y = x * LoadLog2e();
  // For x = 1, y is about 1.4427, so k = 1 and f = 0.4427; 2^f is about 1.3591, and doubling it
  // gives 2.7183.
  const Extended k = RoundToIntegral(y);
  const Extended f = y - k;
  return Scale(Exp2Minus1(f) + 1, k);
}

#else

Extended ExtendedLn(Extended x) { return std::log(x); }

Extended ExtendedExp(Extended x) {
  constexpr Extended kLog2e = 1.442695040888963407359924681001892137L;
  const Extended y = x * kLog2e;
  const Extended k = std::nearbyint(y);
  const Extended f = y - k;
  return std::ldexp(std::expm1(f * 0.693147180559945309417232121458176568L) + 1, static_cast<int>(k));
}

#endif

Extended IntPower(Extended base, std::int32_t exponent) {
  if (exponent == 0) return 1;
  if (base == 0) return 0;
  Extended result = 1;
  Extended x = base;
  auto bits = static_cast<std::uint32_t>(exponent);
  for (;;) {
    if (bits & 1u) result *= x;
    bits >>= 1;
    // Leaving here skips a square that no bit would use. Exponent 5 is binary 101: result takes
    // base, then base^4.
    if (bits == 0) break;
    x *= x;
  }
  return result;
}

#if LQAS_HAS_X87
// fistp rounds by the FPU's mode, which is to nearest, ties to even; unlike
// llrintl it needs no library call on the hot path.
std::int64_t RoundToInt64(Extended x) {
  std::int64_t r;
  asm("fistpll %0" : "=m"(r) : "t"(x) : "st");
  return r;
}
#else
std::int64_t RoundToInt64(Extended x) { return std::llrint(x); }
#endif

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "arithmetic/x87_steps.h"

#if LQAS_HAS_X87

#include <cmath>

namespace lqas {

namespace {

// Wraps single x87 instructions in inline assembly and builds ln, e^x, integer rounding and the
// packing of a long double into parts from them. The two load functions supply the constants that
// turn base-2 logarithms and powers into natural ones.
long double LoadLn2() {
  long double c;
  asm("fldln2" : "=t"(c));
  return c;
}

long double LoadLog2e() {
  long double c;
  asm("fldl2e" : "=t"(c));
  return c;
}

// fyl2x computes st(1) × log2 st(0) and pops st(1).
long double MulLog2(long double y, long double x) {
  long double r;
  // fyl2x pops one operand, so st(1) is declared clobbered.
  asm("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}

long double RoundToIntegral(long double x) {
  asm("frndint" : "+t"(x));
  return x;
}

long double Exp2Minus1(long double f) {
  asm("f2xm1" : "+t"(f));
  return f;
}

long double Scale(long double x, long double k) {
  long double r;
  // fscale pops nothing, so k needs no clobber.
  asm("fscale" : "=t"(r) : "0"(x), "u"(k));
  return r;
}

}  // namespace

long double X87Ln(long double x) { return MulLog2(LoadLn2(), x); }

long double X87Exp(long double x) {
  const long double y = x * LoadLog2e();
  const long double k = RoundToIntegral(y);
  // Rounding to nearest keeps |f| at most 1/2, inside the range −1 … 1 that f2xm1 accepts.
  const long double f = y - k;
  return Scale(Exp2Minus1(f) + 1, k);
}

std::int64_t X87RoundToInt64(long double x) {
  std::int64_t r;
  asm("fistpll %0" : "=m"(r) : "t"(x) : "st");
  return r;
}

TExtendedParts X87Parts(long double x) {
  TExtendedParts parts;
  parts.Negative = std::signbit(x);
  // Zero, infinities and NaN keep only their sign.
  if (x == 0 || !std::isfinite(x)) return parts;
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(x), &exponent);  // in [0.5, 1)
  // For x = 1, frexp gives 0.5 and 1, stored as Exponent 0 and Significand 2^63.
  parts.Exponent = exponent - 1;
  parts.Significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  return parts;
}

long double X87FromParts(const TExtendedParts& parts) {
  const long double magnitude = std::ldexp(static_cast<long double>(parts.Significand), parts.Exponent - 63);
  return parts.Negative ? -magnitude : magnitude;
}

}  // namespace lqas

#endif

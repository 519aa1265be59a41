// SPDX-License-Identifier: MIT
#include "arithmetic/soft_extended.h"

namespace lqas {

namespace {

using Value = SoftExtended::Value;

bool IsNonZeroFinite(const Value& x) { return boost::multiprecision::isfinite(x) && x != 0; }

// The exponent of the leading bit: x lies in [2^e, 2^(e+1)).
int LeadingExponent(const Value& x) { return x.backend().exponent(); }

bool IsPowerOfTwo(const Value& x) {
  int exponent = 0;
  return boost::multiprecision::frexp(boost::multiprecision::abs(x), &exponent) == 0.5;
}

// big − small for opposite-sign operands whose leading bits are 65 places
// apart, so that |small| lies in [ulp(big)/4, ulp(big)/2). Unless big is a
// power of two the exact difference is within half a unit of big. At a
// power of two the unit below is half as wide: |small| exactly at its half
// is a tie that goes to the even big, anything more rounds to the next
// value towards zero.
Value SubtractFarSmaller(const Value& big, const Value& small) {
  if (!IsPowerOfTwo(big) || IsPowerOfTwo(small)) return big;
  const Value unitBelow = boost::multiprecision::ldexp(Value(1), LeadingExponent(big) - 64);
  return big.backend().sign() ? big + unitBelow : big - unitBelow;
}

}  // namespace

// Boost 1.74 rounds a sum of opposite signs whose exponents differ by
// exactly 65 wrongly in about one case in four (seen against the hardware
// by the differential test); every other gap is right. That one gap is
// therefore worked out here.
SoftExtended SoftExtended::Add(const Value& a, const Value& b) {
  if (a.backend().sign() != b.backend().sign() && IsNonZeroFinite(a) && IsNonZeroFinite(b)) {
    const int gap = LeadingExponent(a) - LeadingExponent(b);
    if (gap == 65) return SoftExtended(SubtractFarSmaller(a, b));
    if (gap == -65) return SoftExtended(SubtractFarSmaller(b, a));
  }
  return SoftExtended(a + b);
}

std::partial_ordering operator<=>(const SoftExtended& a, const SoftExtended& b) {
  if (a.value_ < b.value_) return std::partial_ordering::less;
  if (a.value_ > b.value_) return std::partial_ordering::greater;
  if (a.value_ == b.value_) return std::partial_ordering::equivalent;
  return std::partial_ordering::unordered;
}

SoftExtended SoftExtended::FromParts(const TExtendedParts& parts) {
  Value magnitude = boost::multiprecision::ldexp(Value(parts.Significand), parts.Exponent - 63);
  return SoftExtended(parts.Negative ? Value(-magnitude) : magnitude);
}

TExtendedParts SoftExtended::Parts() const {
  TExtendedParts parts;
  parts.Negative = value_.backend().sign();
  if (!IsNonZeroFinite(value_)) return parts;
  parts.Exponent = LeadingExponent(value_);
  const Value scaled = boost::multiprecision::ldexp(boost::multiprecision::abs(value_), 63 - parts.Exponent);
  parts.Significand = scaled.convert_to<std::uint64_t>();
  return parts;
}

}  // namespace lqas

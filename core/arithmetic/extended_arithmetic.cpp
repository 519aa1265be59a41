// SPDX-License-Identifier: MIT
#include "arithmetic/extended_arithmetic.h"

#include <limits>

namespace lqas {

Extended IntPower(Extended base, std::int32_t exponent) {
  if (exponent == 0) return 1;
  if (base == 0) return 0;
  Extended result = 1;
  Extended x = base;
  auto bits = static_cast<std::uint32_t>(exponent);
  for (;;) {
    if (bits & 1u) result *= x;
    bits >>= 1;
    // Leaving before the squaring avoids a final product that nothing uses. For exponent 5, binary
    // 101, the result is base × base^4. IntPowerTable relies on this lowest-bit-first order to
    // give identical bits.
    if (bits == 0) break;
    x *= x;
  }
  return result;
}

std::int64_t SoftRoundToInt64(const SoftExtended& x) {
  constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
  if (!x.IsFinite()) return kIndefinite;
  const TExtendedParts parts = x.Parts();
  if (parts.Significand == 0 || parts.Exponent < -1) return 0;  // |x| < 1/2
  if (parts.Exponent >= 63) return kIndefinite;
  const int dropped = 63 - parts.Exponent;  // 1 … 64 bits below the point
  // Values in [1/2, 1) have all 64 bits below the point, and shifting a 64-bit integer by 64 is
  // undefined, so that case is handled apart.
  std::uint64_t whole = dropped == 64 ? 0 : parts.Significand >> dropped;
  const std::uint64_t fraction =
      dropped == 64 ? parts.Significand : parts.Significand & ((1ull << dropped) - 1);
  const std::uint64_t half = 1ull << (dropped - 1);
  // Ties go to the even neighbour: 2.5 leaves whole at 2, while 3.5 raises 3 to 4.
  if (fraction > half || (fraction == half && (whole & 1))) ++whole;
  // Rounding up can carry to 2^63, as 2^63 − 1/2 does, which no longer fits the signed result.
  if (whole > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return kIndefinite;
  const auto magnitude = static_cast<std::int64_t>(whole);
  return parts.Negative ? -magnitude : magnitude;
}

#if LQAS_EXTENDED_SOFT

// Extended is SoftExtended in this branch, so these three forward without converting anything.
std::int64_t RoundToInt64(const Extended& x) { return SoftRoundToInt64(x); }
Extended ExtendedFromParts(const TExtendedParts& parts) { return SoftExtended::FromParts(parts); }
TExtendedParts ExtendedParts(const Extended& x) { return x.Parts(); }

#else

// fistp needs no library call on the hot path, unlike llrintl.
std::int64_t RoundToInt64(const Extended& x) { return X87RoundToInt64(x); }
Extended ExtendedFromParts(const TExtendedParts& parts) { return X87FromParts(parts); }
TExtendedParts ExtendedParts(const Extended& x) { return X87Parts(x); }

#endif

}  // namespace lqas

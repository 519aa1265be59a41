// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace lqas {

// An extended value spelt out: ±Significand × 2^(Exponent − 63), the
// significand's top bit set for every non-zero value, 0 for zero. The same
// bits whichever backend holds the value, so tables and tests use it to
// write down an exact Extended.
struct TExtendedParts {
  bool Negative = false;
  std::int32_t Exponent = 0;
  std::uint64_t Significand = 0;

  friend bool operator==(const TExtendedParts&, const TExtendedParts&) = default;
};

}  // namespace lqas

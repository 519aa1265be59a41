// SPDX-License-Identifier: MIT
#pragma once

// The grammar of a standard's text, scanned once into its decimal parts,
// for the readers that turn it into a Single, an exact decimal or a count.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lqas {

// A power of ten (exponent less digits after the point) of this or more
// reads as infinity, and one of its negative or less as zero, whatever the
// digits: far beyond Extended either way.
inline constexpr std::int64_t kInfiniteDecimalPower = 5120;

struct TScannedNumber {
  bool Negative = false;
  std::string Significant;  // digits without leading zeros, at most the kept count
  std::int64_t SignificantCount = 0;
  bool DroppedNonZero = false;  // a digit past the kept ones was not zero
  std::int64_t FractionDigits = 0;
  std::int64_t Exponent = 0;  // saturates far beyond kInfiniteDecimalPower
};

// Leading spaces, an optional sign, digits with an optional "." (either
// side may be empty; no digits at all reads as 0), an optional exponent
// "e"/"E" with optional sign and at least one digit, and nothing after.
// Keeps the first `keptDigits` significant digits. False when the text is
// not such a number. Linear in the length of the text, for any bytes.
bool ScanDecimalNumber(std::string_view text, TScannedNumber& number,
                       std::size_t keptDigits = std::string::npos);

}  // namespace lqas

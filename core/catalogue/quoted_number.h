// SPDX-License-Identifier: MIT
#pragma once

// A number a message quotes, exactly as written in the core's notation:
// Units over 10^Decimals with that many decimals ("0.01" is {1, 2}, the
// calculator's "99.0" {990, 1}), so that each language only changes its
// signs.

#include <cstdint>

namespace lqas {

struct TQuotedNumber {
  std::int64_t Units = 0;
  int Decimals = 0;

  friend bool operator==(const TQuotedNumber&, const TQuotedNumber&) = default;
};

// A percentage kept in hundredths, with no trailing zero decimal: 10000 is
// "100", 1250 "12.5", 1 "0.01", as the rule reports write them.
constexpr TQuotedNumber PercentOfHundredths(std::int64_t hundredths) {
  TQuotedNumber number{.Units = hundredths, .Decimals = 2};
  while (number.Decimals > 0 && number.Units % 10 == 0) {
    number.Units /= 10;
    --number.Decimals;
  }
  return number;
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
// Writes the pin file of the arithmetic digest test to standard output:
//   build/release/tests/lqas_arithmetic_pins > tests/golden/arithmetic_pins.txt
// Run it only on an x87 build whose sums are known to be right.

#include <cstdio>

#include "tests/support/arithmetic_pins.h"

int main() {
  namespace pins = lqas::pins;
  const std::string text = pins::FormatPins(pins::DigestEverySum(), pins::SumsNearestHalfPercents(48));
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 ? 0 : 1;
}

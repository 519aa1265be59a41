// SPDX-License-Identifier: MIT
#include "calc/standard_complement.h"

namespace lqas {

Single QFromStandard(Single standardPercent) {
  return ToSingle(1 - static_cast<Extended>(standardPercent) / 100);
}

// Compares the rounded Q, not the percentage: exactly 10 gives about 0.89999998 as a Single, so
// the result is false.
bool IsBelowTenPercent(Single standardPercent) {
  return static_cast<Extended>(QFromStandard(standardPercent)) > 0.9L;
}

}  // namespace lqas

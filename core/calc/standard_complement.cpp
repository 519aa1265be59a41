// SPDX-License-Identifier: MIT
#include "calc/standard_complement.h"

namespace lqas {

Single QFromStandard(Single standardPercent) {
  return ToSingle(1 - static_cast<Extended>(standardPercent) / 100);
}

// 9/10 rounded once to Extended, which is what the literal 0.9 is in the
// x87 format; a division says so on every backend.
bool IsBelowTenPercent(Single standardPercent) {
  static const Extended kNineTenths = Extended(9) / 10;
  return static_cast<Extended>(QFromStandard(standardPercent)) > kNineTenths;
}

}  // namespace lqas

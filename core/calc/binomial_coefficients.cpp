// SPDX-License-Identifier: MIT
#include "calc/binomial_coefficients.h"

namespace lqas {

// Unpacks the generated triangular table into a square one, where entries with i > n keep their
// initial value.
TBinomialCoefficients::TBinomialCoefficients() {
  for (std::int32_t n = 0; n < static_cast<std::int32_t>(kLogFactorialCount); ++n)
    for (std::int32_t i = 0; i <= n; ++i)
      byTermThenSize_[i][n] = ExtendedFromParts(kBinomialCoefficientParts[CoefficientIndex(n, i)]);
}

const TBinomialCoefficients& BinomialCoefficients() {
  // Built on the first call; later calls share it.
  static const TBinomialCoefficients table;
  return table;
}

}  // namespace lqas

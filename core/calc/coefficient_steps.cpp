// SPDX-License-Identifier: MIT
#include "calc/coefficient_steps.h"

#if LQAS_HAS_X87

namespace lqas {

// Computes the logarithms of the factorials as a running sum, then each coefficient as the
// exponential of a difference of them. The rounding to double at every step carries into all later
// entries.
double NextLogFactorial(double previous, std::int32_t k) { return static_cast<double>(previous + X87Ln(k)); }

long double CoefficientFromLogFactorials(double logFactorialN, double logFactorialI,
                                         double logFactorialNMinusI) {
  const long double s = static_cast<long double>(logFactorialNMinusI) + logFactorialI;
  // For i = 0 the difference is 0 and the result exactly 1.
  return X87Exp(logFactorialN - s);
}

TCoefficientTable ComputeCoefficientTable() {
  TCoefficientTable table;
  // Entry 0 keeps its initial 0, which is ln 0!, and starts the sum.
  for (std::int32_t k = 1; k < static_cast<std::int32_t>(kLogFactorialCount); ++k)
    table.LogFactorials[k] = NextLogFactorial(table.LogFactorials[k - 1], k);
  for (std::int32_t n = 0; n < static_cast<std::int32_t>(kLogFactorialCount); ++n)
    for (std::int32_t i = 0; i <= n; ++i)
      table.Coefficients[CoefficientIndex(n, i)] = X87Parts(CoefficientFromLogFactorials(
          table.LogFactorials[n], table.LogFactorials[i], table.LogFactorials[n - i]));
  return table;
}

}  // namespace lqas

#endif

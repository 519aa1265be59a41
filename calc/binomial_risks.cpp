// SPDX-License-Identifier: MIT
#include "calc/binomial_risks.h"

namespace lqas {

// Starts from ln 0! = 0 and feeds each partial sum into the next step, so k = 0 skips the loop and
// returns 0.
double LogFactorial(std::int32_t k) {
  double sum = 0;
  for (std::int32_t j = 1; j <= k; ++j) sum = NextLogFactorial(sum, j);
  return sum;
}

// The two divisor logarithms are added first and then subtracted together; subtracting them one by
// one could round differently.
Extended BinomialCoefficient(double logFactorialN, double logFactorialI, double logFactorialNMinusI) {
  const Extended s = static_cast<Extended>(logFactorialNMinusI) + logFactorialI;
  return ExtendedExp(logFactorialN - s);
}

// Needs d ≤ n, because n − i becomes an IntPower exponent and that must not be negative.
Single CumulativeBinomial(std::int32_t n, std::int32_t d, Single q) {
  const Extended complement = 1 - static_cast<Extended>(q);
  Single sum = 0;
  for (std::int32_t i = 0; i <= d; ++i) {
    const Extended g = IntPower(q, n - i);
    const Extended c = BinomialCoefficient(LogFactorial(n), LogFactorial(i), LogFactorial(n - i));
    sum = AddBinomialTerm(sum, c, g, IntPower(complement, i));
  }
  return sum;
}

TPlanRisks PlanRisks(std::int32_t n, std::int32_t d, Single qLower, Single qUpper) {
  return {LowerRiskFromCumulative(CumulativeBinomial(n, d, qLower)), CumulativeBinomial(n, d, qUpper)};
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "calc/binomial_risks.h"

#include "calc/binomial_coefficients.h"

namespace lqas {

// Sums a binomial tail from term 0 up, rounding to Single after each term, so the order of the
// terms affects the last bits.
Single CumulativeBinomial(std::int32_t n, std::int32_t d, Single q) {
  const Extended complement = 1 - static_cast<Extended>(q);
  Single sum = 0;
  for (std::int32_t i = 0; i <= d; ++i) {
    // q is the proportion not positive, hence n − i factors of it.
    const Extended g = IntPower(q, n - i);
    sum = AddBinomialTerm(sum, BinomialCoefficients().At(n, i), g, IntPower(complement, i));
  }
  return sum;
}

TPlanRisks PlanRisks(std::int32_t n, std::int32_t d, Single qLower, Single qUpper) {
  return {LowerRiskFromCumulative(CumulativeBinomial(n, d, qLower)), CumulativeBinomial(n, d, qUpper)};
}

}  // namespace lqas

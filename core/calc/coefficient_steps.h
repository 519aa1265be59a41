// SPDX-License-Identifier: MIT
#pragma once

// The steps that define ln k! and C(n, i), on the x87 hardware. They
// generate binomial_coefficient_data.cpp and, on every x86 build, a test
// recomputes each entry with them and requires the same bits.

#include <cstdint>

#include "arithmetic/x87_steps.h"
#include "calc/binomial_coefficient_data.h"

#if LQAS_HAS_X87

namespace lqas {

// One step of the running sum for ln k!: ln k added to ln (k−1)! in
// extended precision, the result rounded to double.
double NextLogFactorial(double previous, std::int32_t k);

// exp(ln n! − (ln (n−i)! + ln i!)), the inner sum in extended precision.
long double CoefficientFromLogFactorials(double logFactorialN, double logFactorialI,
                                         double logFactorialNMinusI);

struct TCoefficientTable {
  std::array<double, kLogFactorialCount> LogFactorials{};
  std::array<TExtendedParts, kCoefficientCount> Coefficients{};
};

// Every entry of the table, computed afresh by the steps above.
TCoefficientTable ComputeCoefficientTable();

}  // namespace lqas

#endif

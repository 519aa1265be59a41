// SPDX-License-Identifier: MIT
#include "calc/binomial_coefficients.h"

#include "calc/binomial_coefficient_data.h"

namespace lqas {

namespace {

// Unpacked once per process: a few thousand exact conversions.
const std::array<Extended, kCoefficientCount>& Coefficients() {
  static const auto table = [] {
    std::array<Extended, kCoefficientCount> values;
    for (std::size_t k = 0; k < kCoefficientCount; ++k)
      values[k] = ExtendedFromParts(kBinomialCoefficientParts[k]);
    return values;
  }();
  return table;
}

}  // namespace

double LogFactorial(std::int32_t k) { return kLogFactorials[static_cast<std::size_t>(k)]; }

const Extended& BinomialCoefficient(std::int32_t n, std::int32_t i) {
  return Coefficients()[CoefficientIndex(n, i)];
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// The input-independent part of every binomial term, read from the
// generated table so that no backend evaluates ln or exp.

#include <cstdint>

#include "arithmetic/extended_arithmetic.h"

namespace lqas {

// ln k!, for 0 ≤ k ≤ 99.
double LogFactorial(std::int32_t k);

// C(n, i) = exp(ln n! − (ln (n−i)! + ln i!)), for 0 ≤ i ≤ n ≤ 99.
const Extended& BinomialCoefficient(std::int32_t n, std::int32_t i);

}  // namespace lqas

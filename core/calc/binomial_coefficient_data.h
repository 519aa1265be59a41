// SPDX-License-Identifier: MIT
#pragma once

// ln k! and C(n, i) for every n ≤ 99 as the x87 steps of
// coefficient_steps.h compute them, written out bit for bit in the
// generated binomial_coefficient_data.cpp. They depend on no input, and
// being a table they are the same on every backend and every target.

#include <array>
#include <cstddef>
#include <cstdint>

#include "arithmetic/extended_parts.h"
#include "calc/sampling_plan.h"

namespace lqas {

inline constexpr std::size_t kLogFactorialCount = kMaxSampleSize + 1;
inline constexpr std::size_t kCoefficientCount = kLogFactorialCount * (kLogFactorialCount + 1) / 2;

// Row n holds C(n, 0) … C(n, n).
constexpr std::size_t CoefficientIndex(std::int32_t n, std::int32_t i) {
  return static_cast<std::size_t>(n * (n + 1) / 2 + i);
}

extern const std::array<double, kLogFactorialCount> kLogFactorials;
extern const std::array<TExtendedParts, kCoefficientCount> kBinomialCoefficientParts;

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// Binomial(n, p) on 0 … n, in double and exactly: the simple random
// sample, the effective model's, and a binomial-scaled cluster given its
// coverage.

#include <cstdint>
#include <vector>

#include "designs/exact_pmf.h"

namespace lqas {

// 0 ≤ p ≤ 1.
std::vector<double> BinomialPmf(std::int64_t n, double p);
std::vector<double> BinomialPmf(std::int64_t n, const TExactRational& p);

// C(n, x) P^x (Q − P)^(n − x) over Q^n for p = P / Q.
TExactPmf ExactBinomialPmf(std::int64_t n, const TExactRational& p);

}  // namespace lqas

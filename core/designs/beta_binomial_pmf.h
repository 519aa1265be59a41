// SPDX-License-Identifier: MIT
#pragma once

// One cluster of m under the beta-binomial model: its coverage ~ Beta(a, b)
// with a = p(1 − ρ)/ρ, b = (1 − p)(1 − ρ)/ρ, so that its mean is p and
// the correlation of two of its people ρ. ρ = 0 is the binomial, ρ = 1
// whole clusters (0 or m positives, m with probability p).

#include <cstdint>
#include <vector>

#include "designs/exact_pmf.h"

namespace lqas {

// 0 ≤ p ≤ 1, 0 ≤ ρ ≤ 1.
std::vector<double> BetaBinomialPmf(std::int32_t m, const TExactRational& p, const TExactRational& rho);

// With a = A / q and b = B / q over one q, C(m, x) Π(A + iq) Π(B + jq) over
// Π(A + B + tq): the q^m cancel, so every term is an integer over one
// integer.
TExactPmf ExactBetaBinomialPmf(std::int32_t m, const TExactRational& p, const TExactRational& rho);

}  // namespace lqas

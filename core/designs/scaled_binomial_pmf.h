// SPDX-License-Identifier: MIT
#pragma once

// One cluster of m under the binomial-scaled model: its coverage is
// Binomial(η, p) / η, and its positives given coverage c ~ Binomial(m, c).
// η = 0 is the binomial (σ = 0).

#include <cstdint>
#include <vector>

#include "designs/exact_pmf.h"

namespace lqas {

// 0 ≤ p ≤ 1, η ≥ 0.
std::vector<double> ScaledBinomialPmf(std::int32_t m, const TExactRational& p, std::int64_t eta);

// Exactly, through the moments of the coverage, E[(i/η)^r] for r ≤ m from
// the binomial's factorial moments η(η − 1)…(η − s + 1) p^s: m² terms
// however large η is.
TExactPmf ExactScaledBinomialPmf(std::int32_t m, const TExactRational& p, std::int64_t eta);

}  // namespace lqas

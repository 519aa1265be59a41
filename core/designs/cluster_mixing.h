// SPDX-License-Identifier: MIT
#pragma once

// What a cluster design's parameter means at one true level p: the
// intra-cluster correlation ρ(p), exact, and what each model makes of it.
// σ is converted at each level, ρ = σ² / (p(1 − p)), and is 1 (whole
// clusters positive or negative) where σ² ≥ p(1 − p).

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>

#include "designs/lot_design.h"

namespace lqas {

using TExactRational = boost::multiprecision::cpp_rational;

struct TClusterMixing {
  TExactRational Rho;    // 0 … 1
  std::int64_t Eta = 0;  // binomial-scaled: η = max(1, round(p(1 − p) / σ²)); 0 for σ = 0 (binomial)
  TExactRational DesignEffect;  // 1 + (f·m − 1)ρ, at least 1
};

// For 0 ≤ level ≤ 100 (percent).
TClusterMixing ClusterMixingAt(const TClusterDesign& design, const TExactDecimal& levelPercent);

}  // namespace lqas

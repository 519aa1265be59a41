// SPDX-License-Identifier: MIT
#pragma once

// The binomial-scaled model's count in one cluster of m: given the
// cluster's coverage P = Y / η with Y ~ Binomial(η, p), the count is
// Binomial(m, P). Its chances at x = 0 … m.

#include <cstdint>
#include <vector>

#include "designs/cluster_mixing.h"

namespace lqas {

// Summed over the Y whose weight is not negligible (below 1e-20 of the
// largest), so that a large η (a small σ) costs its spread, not η.
std::vector<double> ScaledClusterCounts(std::int32_t perCluster, std::int64_t eta, double p);

// Exact, from the moments of Y (E Y^(k) = η^(k) p^k, falling powers), so
// that the cost does not grow with η.
std::vector<TExactRational> ExactScaledClusterCounts(std::int32_t perCluster, std::int64_t eta,
                                                     const TExactRational& p);

}  // namespace lqas

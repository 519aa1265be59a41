// SPDX-License-Identifier: MIT
#include "designs/scaled_cluster_counts.h"

#include <algorithm>

namespace lqas {

namespace {

using boost::multiprecision::cpp_int;

constexpr double kNegligible = 1e-20;

// f(i, w) for the Binomial(n, q) weights w_i, from the mode outward while
// they stay above kNegligible of the mode's, each relative to the mode's.
template <class Visit>
void VisitBinomialWeights(std::int64_t n, double q, Visit visit) {
  if (q <= 0 || q >= 1) {
    visit(q <= 0 ? 0 : n, 1.0);
    return;
  }
  const double odds = q / (1 - q);
  const std::int64_t mode = std::min(n, static_cast<std::int64_t>(static_cast<double>(n + 1) * q));
  visit(mode, 1.0);
  double weight = 1;
  for (std::int64_t i = mode; i < n && weight >= kNegligible; ++i) {
    weight *= static_cast<double>(n - i) / static_cast<double>(i + 1) * odds;
    visit(i + 1, weight);
  }
  weight = 1;
  for (std::int64_t i = mode; i > 0 && weight >= kNegligible; --i) {
    weight *= static_cast<double>(i) / static_cast<double>(n - i + 1) / odds;
    visit(i - 1, weight);
  }
}

std::vector<double> BinomialChances(std::int32_t n, double q) {
  std::vector<double> chances(static_cast<std::size_t>(n) + 1);
  double total = 0;
  VisitBinomialWeights(n, q, [&](std::int64_t x, double w) {
    chances[x] = w;
    total += w;
  });
  for (double& chance : chances) chance /= total;
  return chances;
}

}  // namespace

std::vector<double> ScaledClusterCounts(std::int32_t perCluster, std::int64_t eta, double p) {
  std::vector<double> counts(static_cast<std::size_t>(perCluster) + 1);
  double total = 0;
  VisitBinomialWeights(eta, p, [&](std::int64_t y, double w) {
    const auto given = BinomialChances(perCluster, static_cast<double>(y) / static_cast<double>(eta));
    for (std::size_t x = 0; x < counts.size(); ++x) counts[x] += w * given[x];
    total += w;
  });
  for (double& count : counts) count /= total;
  return counts;
}

std::vector<TExactRational> ExactScaledClusterCounts(std::int32_t perCluster, std::int64_t eta,
                                                     const TExactRational& p) {
  const auto m = static_cast<std::size_t>(perCluster);
  // E[P^j] = E[Y^j] / η^j, E[Y^j] = Σ_k S(j, k) η^(k) p^k (Stirling numbers
  // of the second kind, one row at a time).
  std::vector<TExactRational> fallingMoments(m + 1);  // η^(k) p^k
  fallingMoments[0] = 1;
  for (std::size_t k = 1; k <= m; ++k)
    fallingMoments[k] = fallingMoments[k - 1] * (eta - std::int64_t(k - 1)) * p;
  std::vector<TExactRational> powerMoments(m + 1);  // E[P^j]
  std::vector<cpp_int> stirling{1};
  cpp_int etaPower = 1;
  for (std::size_t j = 0; j <= m; ++j) {
    if (j > 0) {
      std::vector<cpp_int> next(j + 1);
      for (std::size_t k = 1; k <= j; ++k) next[k] = (k < j ? stirling[k] * k : cpp_int(0)) + stirling[k - 1];
      stirling = std::move(next);
      etaPower *= eta;
    }
    TExactRational moment = 0;
    for (std::size_t k = 0; k <= j; ++k) moment += fallingMoments[k] * stirling[k];
    powerMoments[j] = moment / etaPower;
  }
  // P(X = x) = C(m, x) E[P^x (1 − P)^(m − x)], the power of 1 − P expanded.
  std::vector<TExactRational> counts(m + 1);
  cpp_int ways = 1;  // C(m, x)
  for (std::size_t x = 0; x <= m; ++x) {
    if (x > 0) ways = ways * (m - x + 1) / x;
    TExactRational sequence = 0;
    cpp_int expansion = 1;  // C(m − x, r)
    for (std::size_t r = 0; x + r <= m; ++r) {
      if (r > 0) expansion = expansion * (m - x - r + 1) / r;
      const TExactRational term = powerMoments[x + r] * expansion;
      if (r % 2 == 0)
        sequence += term;
      else
        sequence -= term;
    }
    counts[x] = sequence * ways;
  }
  return counts;
}

}  // namespace lqas

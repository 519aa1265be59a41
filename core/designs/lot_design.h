// SPDX-License-Identifier: MIT
#pragma once

// How one lot's people are sampled, for every design beyond the simple
// random sample: clusters of m people under one of three models of how
// alike a cluster's people are. Levels and parameters are exact decimals,
// as typed, so that every risk can be decided in exact rationals.

#include <cstdint>
#include <optional>

#include "calc/exact_rule_sums.h"

namespace lqas {

// A lot under a cluster design holds at most this many people (k × m).
inline constexpr std::int32_t kMaxLotSampleSize = 1000;
// How many clusters (or people per cluster) a search tries unless told.
inline constexpr std::int32_t kDefaultMaxClusters = 100;
// The standard deviation of cluster coverage, in points, is at most this:
// from σ² = 0.25 on, every level makes whole clusters alike.
inline constexpr std::int32_t kMaxClusterSdPoints = 50;

// A decimal as typed, Digits × 10^−Places (a level in percent, ρ, σ in
// points, a design effect).
using TExactDecimal = TExactStandard;

enum class TClusterModel : std::uint8_t {
  BetaBinomial,    // a cluster's coverage ~ Beta(a, b) with mean p and correlation ρ
  BinomialScaled,  // a cluster's coverage ~ Binomial(η, p) / η, η from σ
  Effective,       // binomial on n / deff people, the rule scaled back by deff
};

enum class TClusterParameterKind : std::uint8_t {
  Icc,           // ρ, 0 ≤ ρ < 1
  ClusterSd,     // σ of cluster coverage in points, ≥ 0
  DesignEffect,  // D ≥ 1, ρ = (D − 1) / (m − 1), m ≥ 2
};

struct TClusterParameter {
  TClusterParameterKind Kind = TClusterParameterKind::Icc;
  TExactDecimal Value{};
};

struct TClusterDesign {
  std::int32_t Clusters = 1;    // k
  std::int32_t PerCluster = 1;  // m; k × m ≤ kMaxLotSampleSize
  TClusterModel Model = TClusterModel::BetaBinomial;
  TClusterParameter Parameter{};
  // C ≥ k clusters in the lot: the effective model's f = 1 − k / C; none: f = 1.
  std::optional<std::int64_t> LotClusters{};
};

// One lot: n people at random from an infinite population (binomial), from
// an area of N (hypergeometric), or in clusters (n = k × m).
struct TLotDesign {
  std::int32_t SampleSize = 0;
  std::optional<std::int64_t> Population{};  // simple random sampling only
  std::optional<TClusterDesign> Cluster{};
};

// How a risk is held against an error level: rounded to a whole percent
// first (the calculator's rule), or exactly, risk ≤ level / 100, as
// published tables are made.
enum class TRiskRule : std::uint8_t { WholePercent, Exact };

// The lot of a cluster design, n = k × m.
inline TLotDesign ClusterLot(const TClusterDesign& cluster) {
  return TLotDesign{.SampleSize = cluster.Clusters * cluster.PerCluster, .Cluster = cluster};
}

}  // namespace lqas

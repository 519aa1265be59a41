// SPDX-License-Identifier: MIT
#include "designs/cluster_mixing.h"

#include <algorithm>

#include "designs/exact_fractions.h"

namespace lqas {

namespace {

// σ of cluster coverage as a fraction of 1, from points.
TExactRational SdFraction(const TClusterDesign& design) { return DecimalValue(design.Parameter.Value) / 100; }

TExactRational RhoAt(const TClusterDesign& design, const TExactRational& variance) {
  const TExactRational value = DecimalValue(design.Parameter.Value);
  switch (design.Parameter.Kind) {
    case TClusterParameterKind::Icc:
      return value;
    case TClusterParameterKind::DesignEffect:
      // The checks refuse a design effect with m = 1, where ρ means nothing;
      // one above m would make ρ above 1, more alike than whole clusters.
      if (design.PerCluster < 2) return 0;
      return std::min(TExactRational(1), TExactRational((value - 1) / (design.PerCluster - 1)));
    case TClusterParameterKind::ClusterSd: {
      const TExactRational sd2 = SdFraction(design) * SdFraction(design);
      if (sd2 == 0) return 0;
      // Clusters more unlike than p(1 − p) allows are wholly positive or negative.
      if (sd2 >= variance) return 1;
      return sd2 / variance;
    }
  }
  return 0;
}

// η = max(1, round(p(1 − p) / σ²)), halves up; 0 where σ = 0 (the binomial).
std::int64_t EtaAt(const TClusterDesign& design, const TExactRational& rho, const TExactRational& variance) {
  const TExactRational sd2 = design.Parameter.Kind == TClusterParameterKind::ClusterSd
                                 ? SdFraction(design) * SdFraction(design)
                                 : rho * variance;
  if (sd2 == 0) return 0;
  return std::max<std::int64_t>(1, RoundHalfUp(variance / sd2));
}

TExactRational DesignEffectOf(const TClusterDesign& design, const TExactRational& rho) {
  TExactRational f = 1;
  if (design.LotClusters) f = 1 - TExactRational(design.Clusters, *design.LotClusters);
  const TExactRational deff = 1 + (f * design.PerCluster - 1) * rho;
  // A sample of nearly every cluster of the lot would make f·m < 1; no
  // design is more precise than simple random sampling.
  return deff < 1 ? TExactRational(1) : deff;
}

}  // namespace

TClusterMixing ClusterMixingAt(const TClusterDesign& design, const TExactDecimal& levelPercent) {
  const TExactRational p = LevelFraction(levelPercent);
  const TExactRational variance = p * (1 - p);
  TClusterMixing mixing;
  mixing.Rho = RhoAt(design, variance);
  if (design.Model == TClusterModel::BinomialScaled) mixing.Eta = EtaAt(design, mixing.Rho, variance);
  mixing.DesignEffect = DesignEffectOf(design, mixing.Rho);
  return mixing;
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
// Interim: ρ(p) and η until the lot tails' own conversion is in.
#include "designs/interim_cluster_mixing.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace lqas {

namespace {
using boost::multiprecision::cpp_int;
// Derives the correlation, Eta and design effect of a cluster design at one level in exact
// rationals. Each parameter kind first yields Rho and the variance of cluster coverage; the rest
// follows from these two.
TExactRational Decimal(const TExactDecimal& d, std::int32_t extraPlaces) {
  cpp_int scale = 1;
  for (std::int32_t k = 0; k < d.Places + extraPlaces; ++k) scale *= 10;
  return TExactRational(cpp_int(d.Digits), scale);
}
}  // namespace

TClusterMixing InterimClusterMixingAt(const TClusterDesign& design, const TExactDecimal& levelPercent) {
  const TExactRational p = Decimal(levelPercent, 2);
  const TExactRational spread = p * (1 - p);
  TClusterMixing mixing;
  const TExactRational value = Decimal(design.Parameter.Value, 0);
  TExactRational variance;
  switch (design.Parameter.Kind) {
    case TClusterParameterKind::Icc:
      mixing.Rho = value;
      variance = value * spread;
      break;
    case TClusterParameterKind::DesignEffect:
      // Needs at least two people per cluster, or the divisor is zero.
      mixing.Rho = (value - 1) / (design.PerCluster - 1);
      variance = mixing.Rho * spread;
      break;
    case TClusterParameterKind::ClusterSd:
      // The value is in points, so its square is divided by 100²: 10 points give 0.01.
      variance = value * value / 10000;
      // At levels 0 and 100 the spread is zero, and this test also keeps it from being a divisor.
      mixing.Rho = variance >= spread ? TExactRational(1) : variance / spread;
      break;
  }
  if (variance == 0)
    mixing.Eta = 0;
  else {
    const TExactRational ratio = spread / variance;
    // Rounds to nearest, halves up: 5/2 gives (10 + 2) / 4 = 3.
    const cpp_int rounded = (numerator(ratio) * 2 + denominator(ratio)) / (denominator(ratio) * 2);
    mixing.Eta = std::max<std::int64_t>(1, static_cast<std::int64_t>(rounded));
  }
  mixing.DesignEffect = 1 + (design.PerCluster - 1) * mixing.Rho;
  return mixing;
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "designs/interview_walk.h"

#include <boost/multiprecision/cpp_int.hpp>

#include "arithmetic/contract.h"
#include "designs/exact_fractions.h"
#include "designs/scaled_binomial_pmf.h"

namespace lqas {

namespace {

using boost::multiprecision::cpp_int;

template <class T>
T Fraction(const TExactRational& exact) {
  if constexpr (std::is_same_v<T, double>)
    return exact.template convert_to<double>();
  else
    return exact;
}

// chance(s, t) for every t below the block's size and s ≤ t, in the order
// of TInterviewWalk::At.
template <class T, class Chance>
std::vector<T> ChancesInBlock(std::int32_t blockSize, Chance chance) {
  std::vector<T> chances;
  chances.reserve(static_cast<std::size_t>(blockSize) * (blockSize + 1) / 2);
  for (std::int32_t t = 0; t < blockSize; ++t)
    for (std::int32_t s = 0; s <= t; ++s) chances.push_back(chance(s, t));
  return chances;
}

// From the chances of a cluster's counts: ν(s, t), the chance of s
// positives among its first t people, backwards from ν(x, m) = P(X = x) as
// every order of a cluster's people is alike, and the next person's chance
// (s + 1) ν(s + 1, t + 1) / ((t + 1) ν(s, t)).
template <class T>
std::vector<T> ChancesFromCounts(const std::vector<T>& counts) {
  const auto m = static_cast<std::int32_t>(counts.size()) - 1;
  std::vector<std::vector<T>> prefix(m + 1);
  prefix[m] = counts;
  for (std::int32_t t = m - 1; t >= 0; --t) {
    prefix[t].resize(t + 1);
    for (std::int32_t s = 0; s <= t; ++s)
      prefix[t][s] = (T(s + 1) * prefix[t + 1][s + 1] + T(t + 1 - s) * prefix[t + 1][s]) / T(t + 1);
  }
  return ChancesInBlock<T>(m, [&](std::int32_t s, std::int32_t t) -> T {
    if (prefix[t][s] == 0) return T(0);
    return T(s + 1) * prefix[t + 1][s + 1] / (T(t + 1) * prefix[t][s]);
  });
}

// A binomial-scaled cluster's counts, P(X = x) for x = 0 … m.
template <class T>
std::vector<T> ScaledCounts(std::int32_t m, std::int64_t eta, const TExactRational& p) {
  if constexpr (std::is_same_v<T, double>) {
    return ScaledBinomialPmf(m, p, eta);
  } else {
    const TExactPmf pmf = ExactScaledBinomialPmf(m, p, eta);
    std::vector<T> counts;
    for (const cpp_int& ways : pmf.Numerators) counts.emplace_back(ways, pmf.Denominator);
    return counts;
  }
}

template <class T>
std::vector<T> ClusterChances(const TClusterDesign& cluster, const TExactDecimal& levelPercent) {
  LQAS_EXPECTS(cluster.Model != TClusterModel::Effective);
  const TExactRational exactP = LevelFraction(levelPercent);
  const TClusterMixing mixing = ClusterMixingAt(cluster, levelPercent);
  const T p = Fraction<T>(exactP);
  const std::int32_t m = cluster.PerCluster;
  if (cluster.Model == TClusterModel::BinomialScaled) {
    if (mixing.Eta == 0) return ChancesInBlock<T>(m, [&](std::int32_t, std::int32_t) -> T { return p; });
    return ChancesFromCounts(ScaledCounts<T>(m, mixing.Eta, exactP));
  }
  // Beta-binomial: (a + s) / (a + b + t), a = p(1 − ρ)/ρ, b = (1 − p)(1 − ρ)/ρ,
  // multiplied through by ρ so that ρ = 0 is the binomial and ρ = 1 whole
  // clusters alike.
  const T rho = Fraction<T>(mixing.Rho);
  const T apart = T(1) - rho;
  return ChancesInBlock<T>(m, [&](std::int32_t s, std::int32_t t) -> T {
    if (t == 0) return p;
    return (p * apart + rho * s) / (apart + rho * t);
  });
}

// The chances in a block, and how the lot is made of blocks.
template <class T>
struct TBlockChances {
  std::int32_t Blocks = 1, BlockSize = 1, CheckEvery = 1;
  std::vector<T> NextPositive{};  // as TInterviewWalk::At orders them
};

template <class T>
TBlockChances<T> BlockChances(const TCurtailedPlan& plan, const TExactDecimal& levelPercent) {
  const TLotDesign& lot = plan.Lot;
  if (lot.Cluster) {
    const std::int32_t m = lot.Cluster->PerCluster;
    return {.Blocks = lot.Cluster->Clusters,
            .BlockSize = m,
            .CheckEvery = plan.Check == TCurtailCheck::Cluster ? m : 1,
            .NextPositive = ClusterChances<T>(*lot.Cluster, levelPercent)};
  }
  if (lot.Population) {
    // The whole lot is one block: (K − s) / (N − t).
    const std::int64_t population = *lot.Population;
    const std::int64_t positives = PositivesAtLevel(population, levelPercent);
    return {.Blocks = 1,
            .BlockSize = lot.SampleSize,
            .NextPositive = ChancesInBlock<T>(lot.SampleSize, [&](std::int32_t s, std::int32_t t) -> T {
              if (s >= positives) return T(0);
              return T(positives - s) / T(population - t);
            })};
  }
  return {
      .Blocks = lot.SampleSize, .BlockSize = 1, .NextPositive = {Fraction<T>(LevelFraction(levelPercent))}};
}

// Each point of the block's chances over their least common denominator.
TInterviewWalk<cpp_int> OverCommonDenominators(const TBlockChances<TExactRational>& chances) {
  TInterviewWalk<cpp_int> walk{
      .Blocks = chances.Blocks, .BlockSize = chances.BlockSize, .CheckEvery = chances.CheckEvery};
  for (std::int32_t t = 0; t < chances.BlockSize; ++t) {
    cpp_int scale = 1;
    for (std::int32_t s = 0; s <= t; ++s)
      scale = lcm(scale, denominator(chances.NextPositive[walk.At(s, t)]));
    for (std::int32_t s = 0; s <= t; ++s) {
      const TExactRational& chance = chances.NextPositive[walk.At(s, t)];
      walk.Positive.push_back(numerator(chance) * (scale / denominator(chance)));
      walk.Negative.push_back(scale - walk.Positive.back());
    }
    walk.Scale.push_back(std::move(scale));
  }
  return walk;
}

}  // namespace

TInterviewWalk<double> InterviewWalk(const TCurtailedPlan& plan, const TExactDecimal& levelPercent) {
  TBlockChances<double> chances = BlockChances<double>(plan, levelPercent);
  TInterviewWalk<double> walk{.Blocks = chances.Blocks,
                              .BlockSize = chances.BlockSize,
                              .CheckEvery = chances.CheckEvery,
                              .Positive = std::move(chances.NextPositive),
                              .Scale = std::vector<double>(chances.BlockSize, 1.0)};
  for (double chance : walk.Positive) walk.Negative.push_back(1 - chance);
  return walk;
}

TInterviewWalk<cpp_int> ExactInterviewWalk(const TCurtailedPlan& plan, const TExactDecimal& levelPercent) {
  return OverCommonDenominators(BlockChances<TExactRational>(plan, levelPercent));
}

}  // namespace lqas

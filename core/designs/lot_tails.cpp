// SPDX-License-Identifier: MIT
#include "designs/lot_tails.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <optional>

#include "calc/hypergeometric_risks.h"
#include "designs/beta_binomial_pmf.h"
#include "designs/binomial_pmf.h"
#include "designs/effective_sample.h"
#include "designs/exact_fractions.h"
#include "designs/exact_pmf.h"
#include "designs/scaled_binomial_pmf.h"

namespace lqas {

using boost::multiprecision::cpp_int;

// The state's data, apart from the class so that the builders below can
// fill it.
struct TLotTailsData {
  std::int32_t SampleSize = 0;
  // The tails of the counts the distribution is over: X itself, or the
  // effective model's X_eff.
  std::vector<double> AtMost, Above;
  std::optional<TExactRational> DesignEffect{};  // the effective model: d read as d_eff
  // Set together with DesignEffect; it caps d_eff and is the last index of the tails in that
  // model.
  std::int64_t EffectiveSize = 0;
  // Set for a lot drawn from a finite population. BuildExact then stays empty, so ExactPmf must
  // not be called.
  std::optional<THypergeometric> Hypergeometric{};
  std::function<TExactPmf()> BuildExact{};
  // Built on the first exact question and kept, since the exact distribution costs far more than
  // the doubles; mutable because the exact tails are const.
  mutable std::optional<TExactPmf> Exact{};

  // Turns a rule d into an index of the tails. For 100 people and a design effect of 1.5 the
  // effective size is 67, and d = 10 reads entry 7.
  std::size_t Count(std::int32_t d) const {
    if (!DesignEffect) return static_cast<std::size_t>(d);
    return static_cast<std::size_t>(EffectiveRule(d, EffectiveSize, *DesignEffect));
  }
  const TExactPmf& ExactPmf() const {
    if (!Exact) Exact = BuildExact();
    return *Exact;
  }
};

struct LotTails::TState : TLotTailsData {};

namespace {

void SetTails(TLotTailsData& state, const std::vector<double>& pmf) {
  const std::size_t size = pmf.size();
  state.AtMost.assign(size, 0);
  state.Above.assign(size, 0);
  double below = 0;
  for (std::size_t x = 0; x < size; ++x) state.AtMost[x] = below += pmf[x];
  // Each tail from its own terms; summed the other way a tail may come out
  // an ulp above 1.
  double above = 0;
  // Runs from the last count down and stores before adding, because Above[x] leaves out x itself.
  // Terms 0.2, 0.5, 0.3 give Above 0.8, 0.3, 0 and AtMost 0.2, 0.7, 1.
  for (std::size_t x = size; x-- > 0;) {
    state.Above[x] = std::min(1.0, above);
    above += pmf[x];
  }
  // Rounding can carry the running sum just past 1, so the stored values are capped.
  for (double& tail : state.AtMost) tail = std::min(1.0, tail);
}

void SetHypergeometric(TLotTailsData& state, std::int64_t population, const TExactDecimal& levelPercent) {
  assert(state.SampleSize <= kMaxSampleSize);
  const THypergeometric h{.Population = population,
                          .Positives = PositivesAtLevel(population, levelPercent),
                          .SampleSize = state.SampleSize};
  const TApproximateTails tails = ApproximateHypergeometricTails(h);
  // Counts 0 … n take n + 1 entries; only these are copied from the shared result.
  const auto end = static_cast<std::size_t>(state.SampleSize) + 1;
  state.AtMost.assign(tails.AtMost.begin(), tails.AtMost.begin() + static_cast<std::ptrdiff_t>(end));
  state.Above.assign(tails.Above.begin(), tails.Above.begin() + static_cast<std::ptrdiff_t>(end));
  // Its presence sends ExactAtMost and ExactAbove to the hypergeometric sums instead of a built
  // distribution.
  state.Hypergeometric = h;
}

void SetClusters(TLotTailsData& state, const TClusterDesign& cluster, const TExactRational& p,
                 const TClusterMixing& mixing) {
  const std::int32_t k = cluster.Clusters, m = cluster.PerCluster;
  switch (cluster.Model) {
    case TClusterModel::BetaBinomial:
      SetTails(state, ConvolutionPower(BetaBinomialPmf(m, p, mixing.Rho), k));
      // Captures by value, as the builder runs after this function has returned and its reference
      // parameters may be gone. Rho is captured by itself so that the whole mixing is not copied.
      state.BuildExact = [=, rho = mixing.Rho] { return ConvolutionPower(ExactBetaBinomialPmf(m, p, rho), k); };
      return;
    case TClusterModel::BinomialScaled:
      SetTails(state, ConvolutionPower(ScaledBinomialPmf(m, p, mixing.Eta), k));
      state.BuildExact = [=, eta = mixing.Eta] { return ConvolutionPower(ExactScaledBinomialPmf(m, p, eta), k); };
      return;
    case TClusterModel::Effective: {
      state.DesignEffect = mixing.DesignEffect;
      // The tails below are over 0 … EffectiveSize, not over people, so DesignEffect and this size
      // must be set for Count to find the right entry.
      state.EffectiveSize = EffectiveSampleSize(state.SampleSize, mixing.DesignEffect);
      SetTails(state, BinomialPmf(state.EffectiveSize, p));
      state.BuildExact = [=, n = state.EffectiveSize] { return ExactBinomialPmf(n, p); };
      return;
    }
  }
}

}  // namespace

// Computes the double tails at once and leaves the exact distribution to be built on demand, so a
// lot whose doubles settle the question never pays for it. A cluster design takes precedence over
// a population if both are set.
LotTails::LotTails(const TLotDesign& design, const TExactDecimal& levelPercent)
    : state_(std::make_unique<TState>()) {
  state_->SampleSize = design.SampleSize;
  const TExactRational p = LevelFraction(levelPercent);
  if (design.Cluster) {
    SetClusters(*state_, *design.Cluster, p, ClusterMixingAt(*design.Cluster, levelPercent));
  } else if (design.Population) {
    SetHypergeometric(*state_, *design.Population, levelPercent);
  } else {
    SetTails(*state_, BinomialPmf(design.SampleSize, p));
    state_->BuildExact = [n = design.SampleSize, p] { return ExactBinomialPmf(n, p); };
  }
}

// Defined here and not in the header because destroying or moving the state needs the complete
// TState.
LotTails::~LotTails() = default;
LotTails::LotTails(LotTails&&) noexcept = default;
LotTails& LotTails::operator=(LotTails&&) noexcept = default;

std::int32_t LotTails::SampleSize() const { return state_->SampleSize; }

// The index is not checked: d must lie in 0 … SampleSize.
double LotTails::AtMost(std::int32_t d) const { return state_->AtMost[state_->Count(d)]; }
double LotTails::Above(std::int32_t d) const { return state_->Above[state_->Count(d)]; }

TExactRational LotTails::ExactAtMost(std::int32_t d) const {
  // Summed afresh for each d as whole numbers over a common total; nothing is cached on this path.
  if (state_->Hypergeometric) {
    const TExactTails tails = ExactHypergeometricTails(*state_->Hypergeometric, d);
    return TExactRational(tails.AtMost, tails.Total);
  }
  // The namespace is spelled out because the member of the same name would otherwise hide the free
  // function.
  return lqas::ExactAtMost(state_->ExactPmf(), static_cast<std::int64_t>(state_->Count(d)));
}

// Shares the cached distribution with ExactAtMost, so asking for both tails builds it once.
TExactRational LotTails::ExactAbove(std::int32_t d) const {
  if (state_->Hypergeometric) {
    const TExactTails tails = ExactHypergeometricTails(*state_->Hypergeometric, d);
    return TExactRational(tails.Above, tails.Total);
  }
  return lqas::ExactAbove(state_->ExactPmf(), static_cast<std::int64_t>(state_->Count(d)));
}

}  // namespace lqas

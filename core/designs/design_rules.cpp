// SPDX-License-Identifier: MIT
#include "designs/design_rules.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "arithmetic/contract.h"

namespace lqas {

namespace {

// The double tails are within 1e-12 relative, so a sum of two within
// 4e-12 absolute: sums closer than this may be in either order.
constexpr double kSumDoubt = 1e-9;

// Both risks of one rule d, with Sum the unrounded total of the two double tails. The rounded
// figures would be too coarse to rank rules by.
struct TRisks {
  TDesignRisk Upper, Lower;
  double Sum;
};

// Works out the risks of every rule from 0 to n once, so that a convention can compare them
// freely. It keeps references to both tails for exact sums, so they must outlive it.
class Candidates {
 public:
  Candidates(const LotTails& lower, const LotTails& upper, const TDesignRuleLevels& levels)
      : lower_(lower), upper_(upper) {
    // One d is read against both tails, which only makes sense for samples of the same size.
    LQAS_EXPECTS(lower.SampleSize() == upper.SampleSize());
    const std::int32_t n = upper.SampleSize();
    risks_.reserve(static_cast<std::size_t>(n) + 1);
    // d = n is included although it classifies nothing as above: its upper risk is 1 and its lower
    // risk 0.
    for (std::int32_t d = 0; d <= n; ++d)
      risks_.push_back({UpperDesignRisk(upper, d, levels.UpperErrorLevel, levels.Rule),
                        LowerDesignRisk(lower, d, levels.LowerErrorLevel, levels.Rule),
                        upper.AtMost(d) + lower.Above(d)});
  }

  std::int32_t SampleSize() const { return static_cast<std::int32_t>(risks_.size()) - 1; }
  const TRisks& At(std::int32_t d) const { return risks_[static_cast<std::size_t>(d)]; }
  bool Within(std::int32_t d) const { return At(d).Upper.Within && At(d).Lower.Within; }

  // Whether rule a's sum is below rule b's, exactly where the doubles
  // cannot tell.
  bool SumBelow(std::int32_t a, std::int32_t b) const {
    // Sums further apart than the doubt are ordered by the doubles alone, which spares the costly
    // rationals. Equal exact sums give false both ways.
    const double sa = At(a).Sum, sb = At(b).Sum;
    if (std::fabs(sa - sb) > kSumDoubt) return sa < sb;
    return ExactSum(a) < ExactSum(b);
  }

  TDesignRuleChoice Choice(std::int32_t d) const {
    return {.DecisionRule = d, .UpperRisk = At(d).Upper, .LowerRisk = At(d).Lower, .Within = Within(d)};
  }

 private:
  TExactRational ExactSum(std::int32_t d) const { return upper_.ExactAtMost(d) + lower_.ExactAbove(d); }

  const LotTails& lower_;
  const LotTails& upper_;
  std::vector<TRisks> risks_;
};

// A rule within both error levels beats one that is not; between two of the same standing the
// smaller sum wins. If no rule is within, the result is therefore the smallest sum of all, with
// Within false. The comparison is strict, so a tie keeps the smaller d.
TDesignRuleChoice Balanced(const Candidates& candidates) {
  std::int32_t best = 0;
  for (std::int32_t d = 1; d <= candidates.SampleSize(); ++d) {
    const bool within = candidates.Within(d), bestWithin = candidates.Within(best);
    if ((within && !bestWithin) || (within == bestWithin && candidates.SumBelow(d, best))) best = d;
  }
  return candidates.Choice(best);
}

// The upper risk P(X ≤ d) grows with d, so scanning down from n stops at the largest rule that
// keeps it within its level. The lower risk plays no part in the choice, and the returned Within
// can still be false because of it. If even d = 0 fails, a default choice comes back.
TDesignRuleChoice Table(const Candidates& candidates) {
  for (std::int32_t d = candidates.SampleSize(); d >= 0; --d)
    if (candidates.At(d).Upper.Within) return candidates.Choice(d);
  return {};
}

// The tails of one lot at each level asked for, built once: a target is
// often another target's lower standard.
class LevelTails {
 public:
  explicit LevelTails(const TLotDesign& lot) : lot_(lot) {}

  // The map never moves its elements, so a reference returned here survives later insertions.
  // DesignRuleTable relies on that when it asks for two levels in one call. 9550 stands for 95.50
  // %.
  const LotTails& At(std::int32_t hundredths) {
    auto found = tails_.find(hundredths);
    if (found == tails_.end())
      found = tails_.emplace(hundredths, LotTails(lot_, TExactDecimal{hundredths, 2})).first;
    return found->second;
  }

 private:
  // A reference, so the lot must stay in place as long as this object is used.
  const TLotDesign& lot_;
  std::map<std::int32_t, LotTails> tails_;
};

}  // namespace

TDesignRuleChoice ChooseDesignRule(const LotTails& lowerTails, const LotTails& upperTails,
                                   const TDesignRuleLevels& levels) {
  const Candidates candidates(lowerTails, upperTails, levels);
  return levels.Convention == TRuleConvention::Table ? Table(candidates) : Balanced(candidates);
}

// With a cluster design only the number of clusters varies and the grid's sample sizes are
// ignored. A first value above the last gives no lots.
std::vector<TLotDesign> DesignRuleLots(const TDesignRuleTableRequest& request) {
  std::vector<TLotDesign> lots;
  if (request.Cluster) {
    TClusterDesign cluster = *request.Cluster;
    for (std::int32_t k = request.FirstClusters; k <= request.LastClusters; ++k) {
      cluster.Clusters = k;
      lots.push_back(ClusterLot(cluster));
    }
    return lots;
  }
  for (std::int32_t n = request.Grid.FirstSampleSize; n <= request.Grid.LastSampleSize; ++n)
    lots.push_back({.SampleSize = n, .Population = request.Grid.PopulationSize});
  return lots;
}

std::vector<TDesignRuleCell> DesignRuleTable(const TDesignRuleTableRequest& request,
                                             const std::atomic<bool>* cancelled,
                                             const std::function<void(double)>& onProgress) {
  const TRuleTableRequest& grid = request.Grid;
  // A step of zero would leave the target loop below running for ever.
  LQAS_EXPECTS(grid.TargetStep >= kMinStepHundredths);
  const TDesignRuleLevels levels{.UpperErrorLevel = grid.UpperErrorLevel,
                                 .LowerErrorLevel = grid.LowerErrorLevel,
                                 .Convention = grid.Convention,
                                 .Rule = request.Rule};
  const std::vector<TLotDesign> lots = DesignRuleLots(request);
  std::vector<TDesignRuleCell> cells;
  for (std::size_t row = 0; row < lots.size(); ++row) {
    // Tails belong to one lot, so the cache starts afresh with each row.
    LevelTails tails(lots[row]);
    for (std::int32_t target = grid.FirstTarget; target <= grid.LastTarget; target += grid.TargetStep) {
      // Held at 0 because a gap wider than the target would give a negative level: target 2000
      // with gap 3000 reads the lower standard at 0 %.
      const std::int32_t lower = std::max(0, target - grid.Gap);
      cells.push_back({.Lot = lots[row],
                       .Target = target,
                       .Lower = lower,
                       .Choice = ChooseDesignRule(tails.At(lower), tails.At(target), levels)});
    }
    if (onProgress) onProgress(static_cast<double>(row + 1) / static_cast<double>(lots.size()));
    // Checked only after a finished row, so a cancelled table still holds whole rows, at least one
    // if there are lots. Relaxed order is enough, as the flag is all that is read.
    if (cancelled && cancelled->load(std::memory_order_relaxed)) break;
  }
  return cells;
}

}  // namespace lqas

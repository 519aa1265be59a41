// SPDX-License-Identifier: MIT
#include "designs/design_plan_search.h"

#include <algorithm>
#include <set>

#include "designs/effective_sample.h"

namespace lqas {

namespace {

std::vector<TLotDesign> Lots(TClusterDesign design, std::int32_t TClusterDesign::* varied, std::int32_t most) {
  std::vector<TLotDesign> lots;
  for (std::int32_t count = 1; count <= most; ++count) {
    design.*varied = count;
    if (design.Clusters * design.PerCluster > kMaxLotSampleSize) break;
    lots.push_back(ClusterLot(design));
  }
  return lots;
}

// The rules worth trying: every d below n, or under the effective model
// each effective rule once, as its reported d. Where σ makes deff differ at
// the two standards, the upper standard's deff reports the rule: it is the
// one the rule's upper risk is read at, and a reported d reads back as the
// same d_eff there.
std::vector<std::int32_t> CandidateRules(const TLotDesign& lot, const TExactDecimal& upper) {
  std::vector<std::int32_t> rules;
  if (lot.Cluster && lot.Cluster->Model == TClusterModel::Effective) {
    const TExactRational deff = ClusterMixingAt(*lot.Cluster, upper).DesignEffect;
    const std::int64_t effectiveSize = EffectiveSampleSize(lot.SampleSize, deff);
    std::set<std::int32_t> distinct;
    for (std::int64_t rule = 0; rule < effectiveSize; ++rule) distinct.insert(ReportedRule(rule, deff));
    rules.assign(distinct.begin(), distinct.end());
    return rules;
  }
  for (std::int32_t d = 0; d < lot.SampleSize; ++d) rules.push_back(d);
  return rules;
}

}  // namespace

std::vector<TLotDesign> LotsByClusters(const TClusterDesign& design, std::int32_t maxClusters) {
  return Lots(design, &TClusterDesign::Clusters, maxClusters);
}

std::vector<TLotDesign> LotsByPerCluster(const TClusterDesign& design, std::int32_t maxPerCluster) {
  return Lots(design, &TClusterDesign::PerCluster, maxPerCluster);
}

std::vector<TDesignPlan> FindDesignPlans(const TDesignPlanSearch& search, const std::function<void()>& onLot) {
  std::vector<TDesignPlan> plans;
  for (const TLotDesign& lot : search.Lots) {
    const LotTails upper(lot, search.Upper), lower(lot, search.Lower);
    bool found = false;
    for (const std::int32_t d : CandidateRules(lot, search.Upper)) {
      if (!UpperRiskWithin(upper, d, search.UpperErrorLimit, search.Rule) ||
          !LowerRiskWithin(lower, d, search.LowerErrorLimit, search.Rule))
        continue;
      plans.push_back({.Lot = lot,
                       .DecisionRule = d,
                       .UpperRisk = UpperDesignRisk(upper, d, search.UpperErrorLimit, search.Rule),
                       .LowerRisk = LowerDesignRisk(lower, d, search.LowerErrorLimit, search.Rule)});
      found = true;
    }
    if (onLot) onLot();
    if (found && search.FirstOnly) break;
  }
  return plans;
}

}  // namespace lqas

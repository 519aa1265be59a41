// SPDX-License-Identifier: MIT
#pragma once

// The plan search under any design: for each lot in the order given, every
// decision rule d whose two risks stay within the error levels by the
// risk rule. Risks are not monotone in the number of clusters, so the
// whole list is kept unless only the first lot with a plan is asked for.

#include <cstdint>
#include <functional>
#include <vector>

#include "designs/design_risk.h"
#include "designs/lot_design.h"

namespace lqas {

struct TDesignPlanSearch {
  TExactDecimal Lower{}, Upper{};  // the standards in percent, lower < upper
  std::int32_t UpperErrorLimit = 10, LowerErrorLimit = 10;
  TRiskRule Rule = TRiskRule::WholePercent;
  std::vector<TLotDesign> Lots{};  // e.g. k = 1 … K clusters of m, or n = 10 … 99
  bool FirstOnly = false;          // stop after the first lot that has a plan
};

struct TDesignPlan {
  TLotDesign Lot{};
  std::int32_t DecisionRule = 0;  // d: classified above when more than d are positive
  TDesignRisk UpperRisk{}, LowerRisk{};
};

// The lots of k = 1 … maxClusters clusters of the given design's m (k × m
// ≤ kMaxLotSampleSize), or m = 1 … maxPerCluster people in its k clusters.
std::vector<TLotDesign> LotsByClusters(const TClusterDesign& design, std::int32_t maxClusters);
std::vector<TLotDesign> LotsByPerCluster(const TClusterDesign& design, std::int32_t maxPerCluster);

// onLot runs after each lot has been examined.
std::vector<TDesignPlan> FindDesignPlans(const TDesignPlanSearch& search,
                                         const std::function<void()>& onLot = {});

}  // namespace lqas

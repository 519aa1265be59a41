// SPDX-License-Identifier: MIT
#pragma once

// The decision rule a convention chooses for one lot under any design
// (simple random, in an area of N, or in clusters), with the risks held
// against the error levels by a TRiskRule, and the grid of such rules over
// lots and coverage targets. Sums of two risks too close for the doubles
// to order are ordered in exact rationals.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "calc/decision_rules.h"
#include "designs/design_risk.h"
#include "designs/lot_design.h"
#include "designs/lot_tails.h"

namespace lqas {

struct TDesignRuleLevels {
  std::int32_t UpperErrorLevel = 10, LowerErrorLevel = 10;
  TRuleConvention Convention = TRuleConvention::Balanced;
  TRiskRule Rule = TRiskRule::WholePercent;
};

struct TDesignRuleChoice {
  std::optional<std::int32_t> DecisionRule{};  // none: the table convention found no d
  TDesignRisk UpperRisk{}, LowerRisk{};        // all 0 without a rule
  bool Within = false;                         // both risks within their levels
};

// The rule for the lot both tails are of: the upper risk P(X ≤ d) at the
// upper standard, the lower risk P(X > d) at the lower.
TDesignRuleChoice ChooseDesignRule(const LotTails& lowerTails, const LotTails& upperTails,
                                   const TDesignRuleLevels& levels);

// A grid of rules: targets, gap, error levels, convention and population
// as the simple grid has them. Its rows are the sample sizes of the grid,
// or with a cluster design k = FirstClusters … LastClusters clusters of
// the design's m (n = k × m).
struct TDesignRuleTableRequest {
  TRuleTableRequest Grid{};
  std::optional<TClusterDesign> Cluster{};            // its Clusters is set by the row
  std::int32_t FirstClusters = 1, LastClusters = 10;  // as request_defaults.h has them
  TRiskRule Rule = TRiskRule::WholePercent;
};

struct TDesignRuleCell {
  TLotDesign Lot{};
  std::int32_t Target = 0, Lower = 0;  // hundredths of a percent, Lower = max(0, Target − Gap)
  TDesignRuleChoice Choice{};
};

// The lots of the rows in order.
std::vector<TLotDesign> DesignRuleLots(const TDesignRuleTableRequest& request);

// Cells by lot, then by target, as DecisionRuleTable gives them: the flag
// looked at and onProgress given the share of lots done after each lot.
std::vector<TDesignRuleCell> DesignRuleTable(const TDesignRuleTableRequest& request,
                                             const std::atomic<bool>* cancelled = nullptr,
                                             const std::function<void(double)>& onProgress = {});

}  // namespace lqas

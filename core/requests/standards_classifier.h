// SPDX-License-Identifier: MIT
#pragma once

// Classifying areas against one pair of standards as typed, in two classes
// (the decision rule) or three (two thresholds): the one path that
// `lqas classify` and the tabulation share, so that the same counts get
// the same class from both.

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "arithmetic/standard_positives.h"
#include "calc/area_classification.h"
#include "calc/decision_rules.h"
#include "designs/lot_design.h"

namespace lqas {

struct TStandardsClassification {
  std::string_view LowerText, UpperText;  // read and checked already, held by the caller
  float Lower = 0, Upper = 0;             // their Single values
  std::int32_t Classes = 2;               // 2 or 3
  std::int32_t UpperErrorLevel = kDefaultErrorLevel, LowerErrorLevel = kDefaultErrorLevel;
  TRuleConvention Convention = TRuleConvention::Balanced;
  // Areas in clusters of m (each area's k its own), and the risk rule:
  // either takes the rules and risks from the design's exact tails, with
  // both standards' texts exact decimals.
  std::optional<TClusterDesign> Cluster{};
  TRiskRule Rule = TRiskRule::WholePercent;
};

// Whether the standards are classified under a design's tails.
inline bool ClassifiesByDesign(const TStandardsClassification& standards) {
  return standards.Cluster.has_value() || standards.Rule == TRiskRule::Exact;
}

// Each (n, N) is worked out once, however many areas share it.
class StandardsClassifier {
 public:
  explicit StandardsClassifier(const TStandardsClassification& standards);

  TAreaDecision Classify(const TAreaSample& area);

 private:
  TAreaDecision DesignDecision(const TAreaSample& area);

  std::int32_t classes_;
  float lowerSingle_, upperSingle_;
  StandardPositives lower_, upper_;  // read once: a standard may be a long text
  AreaClassifier twoClasses_;
  std::map<std::pair<std::int32_t, std::int64_t>, TThreeClassDecision> threeClasses_;  // N = 0: unknown
  // Under a design: its rule and risks, by n, N (0: unknown) and k (0: none).
  TStandardsClassification design_;
  std::map<std::tuple<std::int32_t, std::int64_t, std::int64_t>, TAreaDecision> designDecisions_;
};

}  // namespace lqas

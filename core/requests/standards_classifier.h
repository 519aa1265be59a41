// SPDX-License-Identifier: MIT
#pragma once

// Classifying areas against one pair of standards as typed, in two classes
// (the decision rule) or three (two thresholds): the one path that
// `lqas classify` and the tabulation share, so that the same counts get
// the same class from both.

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

#include "arithmetic/standard_positives.h"
#include "calc/area_classification.h"
#include "calc/decision_rules.h"

namespace lqas {

struct TStandardsClassification {
  std::string_view LowerText, UpperText;  // read and checked already, held by the caller
  float Lower = 0, Upper = 0;             // their Single values
  std::int32_t Classes = 2;               // 2 or 3
  std::int32_t UpperErrorLevel = kDefaultErrorLevel, LowerErrorLevel = kDefaultErrorLevel;
  TRuleConvention Convention = TRuleConvention::Balanced;
};

// Each (n, N) is worked out once, however many areas share it.
class StandardsClassifier {
 public:
  explicit StandardsClassifier(const TStandardsClassification& standards);

  TAreaDecision Classify(const TAreaSample& area);

 private:
  std::int32_t classes_;
  float lowerSingle_, upperSingle_;
  StandardPositives lower_, upper_;  // read once: a standard may be a long text
  AreaClassifier twoClasses_;
  std::map<std::pair<std::int32_t, std::int64_t>, TThreeClassDecision> threeClasses_;  // N = 0: unknown
};

}  // namespace lqas

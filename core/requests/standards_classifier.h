// SPDX-License-Identifier: MIT
#pragma once

// Classifying areas against one pair of standards as typed, in two classes
// (the decision rule) or three (two thresholds): the one path that
// `lqas classify` and the tabulation share, so that the same counts get
// the same class from both.

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "calc/area_classification.h"
#include "calc/decision_rules.h"
#include "input/standard_number.h"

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
  // Apart from the classifier, whose callbacks point at them.
  std::unique_ptr<StandardPositives> lower_, upper_;
  AreaClassifier twoClasses_;
  std::map<std::pair<std::int32_t, std::int64_t>, TThreeClassDecision> threeClasses_;  // N = 0: unknown
};

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// Classifying surveyed areas against two standards, and the programme's
// overall coverage estimated from all of them.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "calc/decision_rules.h"

namespace lqas {

struct TAreaSample {
  std::int32_t SampleSize = 0;                   // n, 1 … 99
  std::int64_t Positives = 0;                    // 0 … n
  std::optional<std::int64_t> PopulationSize{};  // N ≥ n, when known
};

struct TAreaClass {
  TRuleChoice Rule;    // the decision-rule table's rule for the area's n
  bool Above = false;  // more than d positives found
};

// Positives in an area of N at a standard, worked out from its text.
using TPositivesAt = std::function<std::int64_t(std::int64_t populationSize)>;

struct TClassificationStandards {
  float Lower = 0, Upper = 0;  // Single values, for areas of unknown size
  TPositivesAt LowerPositivesAt, UpperPositivesAt;
  std::int32_t UpperErrorLevel = 10, LowerErrorLevel = 10;
};

// The rule for each (n, N) is worked out once, however many areas share it.
class AreaClassifier {
 public:
  explicit AreaClassifier(TClassificationStandards standards) : standards_(std::move(standards)) {}

  TAreaClass Classify(const TAreaSample& area);

 private:
  TClassificationStandards standards_;
  std::map<std::pair<std::int32_t, std::int64_t>, TRuleChoice> rules_;  // N = 0: unknown
};

struct TOverallCoverage {
  double Coverage = 0;  // the stratified estimate, a proportion
  // p ± 1.96 √variance clamped to [0, 1]; none when an area has n = 1.
  std::optional<double> Low{}, High{};
  bool PopulationWeighted = false;  // weights from populations, else equal
};

// p = Σ W_h p_h with p_h = positives / n and W_h the area's share of the
// total population when every area has one, equal weights otherwise;
// variance Σ W_h² (1 − n_h/N_h) p_h (1 − p_h) / (n_h − 1), the finite-
// population factor only where N_h is known.
TOverallCoverage OverallCoverage(const std::vector<TAreaSample>& areas);

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// Classifying surveyed areas against two standards, and the programme's
// overall coverage estimated from all of them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "arithmetic/standard_positives.h"
#include "calc/decision_rules.h"

namespace lqas {

struct TAreaSample {
  std::int32_t SampleSize = 0;                   // n, 1 … 99
  std::int64_t Positives = 0;                    // 0 … n
  std::optional<std::int64_t> PopulationSize{};  // N ≥ n, when known
  std::optional<std::int64_t> Clusters{};        // k, n = k × m, when sampled in clusters
};

// The class an area falls in: above or below one rule, or low, moderate or
// high against two thresholds. NoRule: the convention gives the area's n
// no rule, so it cannot be classified at all.
enum class TAreaClass { Below, Above, NoRule, Low, Moderate, High };

inline constexpr std::size_t kAreaClassCount = 6;  // the classes of TAreaClass

// How many areas fall in each class, by TAreaClass.
using TClassCounts = std::array<std::int64_t, kAreaClassCount>;

// The stable name of a class: "below", "above", "no rule", "low",
// "moderate", "high", as the reports write it and translations key on it.
std::string_view AreaClassName(TAreaClass areaClass);

// Three classes: d_low = ⌊n × lower / 100⌋ and d_high = ⌊n × upper / 100⌋,
// and the two gross misclassifications in whole percent.
struct TThreeClassDecision {
  std::int64_t LowThreshold = 0, HighThreshold = 0;
  std::int64_t UpperRisk = 0;  // P(low) at the upper standard
  std::int64_t LowerRisk = 0;  // P(high) at the lower standard

  friend bool operator==(const TThreeClassDecision&, const TThreeClassDecision&) = default;
};

struct TAreaDecision {
  TRuleChoice Rule;                                 // the decision-rule table's rule for the area's n
  TAreaClass Class = TAreaClass::Below;             // Above when more than d positives were found
  std::optional<TThreeClassDecision> ThreeClass{};  // instead of the rule, with three classes
};

// The class of an area with these positives under a decision made for an
// area of the same n and N (whatever that area's own class).
TAreaClass ClassUnder(const TAreaDecision& decision, std::int64_t positives);

struct TClassificationStandards {
  float Lower = 0, Upper = 0;                                // Single values, for areas of unknown size
  std::optional<TExactStandard> LowerExact{}, UpperExact{};  // their decimals, to order near ties
  StandardPositives LowerPositives{}, UpperPositives{};      // their texts, for areas of known size
  std::int32_t UpperErrorLevel = kDefaultErrorLevel, LowerErrorLevel = kDefaultErrorLevel;
  TRuleConvention Convention = TRuleConvention::Balanced;
};

// The rule for each (n, N) is worked out once, however many areas share it.
class AreaClassifier {
 public:
  explicit AreaClassifier(TClassificationStandards standards) : standards_(std::move(standards)) {}

  TAreaDecision Classify(const TAreaSample& area);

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

// What the weights need before the first area is summed: how many areas,
// and the total population when every area has one.
class CoverageWeights {
 public:
  void Add(const TAreaSample& area);

  std::size_t Areas() const { return areas_; }
  bool PopulationWeighted() const { return areas_ > 0 && everyPopulation_; }
  double TotalPopulation() const { return totalPopulation_; }

 private:
  std::size_t areas_ = 0;
  bool everyPopulation_ = true;
  double totalPopulation_ = 0;
};

// The same estimate summed one area at a time, for areas not held: the
// same areas are added in the same order as to the weights, and the
// result has the bits OverallCoverage gives for them.
class CoverageSum {
 public:
  explicit CoverageSum(const CoverageWeights& weights) : weights_(weights) {}

  void Add(const TAreaSample& area);
  TOverallCoverage Result() const;

 private:
  CoverageWeights weights_;
  double coverage_ = 0, variance_ = 0;
  bool defined_ = true;
};

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "calc/area_classification.h"

#include <algorithm>
#include <cmath>

#include "calc/three_class_classification.h"

namespace lqas {

// Turns positives found in an area into a class, and sums areas into one coverage estimate.
// Classification looks up or makes the rule for the area's n and N, then compares the positives
// with it. The estimate takes two passes over the same areas, because each weight depends on
// totals known only after the first.
std::string_view AreaClassName(TAreaClass areaClass) {
  switch (areaClass) {
    case TAreaClass::Below:
      return "below";
    case TAreaClass::Above:
      return "above";
    case TAreaClass::NoRule:
      return "no rule";
    case TAreaClass::Low:
      return "low";
    case TAreaClass::Moderate:
      return "moderate";
    case TAreaClass::High:
      return "high";
  }
  return {};
}

TAreaDecision AreaClassifier::Classify(const TAreaSample& area) {
  // A known population is at least n, so 0 is free to stand for an unknown one.
  const std::pair key{area.SampleSize, area.PopulationSize.value_or(0)};
  auto found = rules_.find(key);
  if (found == rules_.end()) {
    TRuleStandards standards{.Lower = standards_.Lower,
                             .Upper = standards_.Upper,
                             .LowerExact = standards_.LowerExact,
                             .UpperExact = standards_.UpperExact};
    if (area.PopulationSize) {
      standards.LowerPositives = standards_.LowerPositives.CeilingAt(*area.PopulationSize);
      standards.UpperPositives = standards_.UpperPositives.CeilingAt(*area.PopulationSize);
    }
    const TRuleChoice rule = ChooseDecisionRule(area.SampleSize, standards, area.PopulationSize,
                                                {.UpperErrorLevel = standards_.UpperErrorLevel,
                                                 .LowerErrorLevel = standards_.LowerErrorLevel,
                                                 .Convention = standards_.Convention});
    // The cached rule doesn't depend on the positives, so the class is worked out afresh for each
    // area.
    found = rules_.emplace(key, rule).first;
  }
  TAreaDecision decision{.Rule = found->second};
  decision.Class = ClassUnder(decision, area.Positives);
  return decision;
}

TAreaClass ClassUnder(const TAreaDecision& decision, std::int64_t positives) {
  if (decision.ThreeClass) return ThreeWayClass(positives, *decision.ThreeClass);
  if (!decision.Rule.DecisionRule) return TAreaClass::NoRule;
  // Strictly more than d: with d = 3, 3 positives are Below and 4 are Above.
  return positives > *decision.Rule.DecisionRule ? TAreaClass::Above : TAreaClass::Below;
}

void CoverageWeights::Add(const TAreaSample& area) {
  ++areas_;
  everyPopulation_ = everyPopulation_ && area.PopulationSize.has_value();
  // One area without a population stops the total for good; the partial total goes unused, since
  // the weights are then equal.
  if (everyPopulation_) totalPopulation_ += static_cast<double>(*area.PopulationSize);
}

void CoverageSum::Add(const TAreaSample& area) {
  // Populations of 100 and 300 weigh 0.25 and 0.75, so proportions 0.5 and 0.9 give 0.125 + 0.675
  // = 0.8.
  const double weight = weights_.PopulationWeighted()
                            ? static_cast<double>(*area.PopulationSize) / weights_.TotalPopulation()
                            : 1.0 / static_cast<double>(weights_.Areas());
  const double n = area.SampleSize;
  const double p = static_cast<double>(area.Positives) / n;
  coverage_ += weight * p;
  // With n = 1 the variance would divide by zero; the area still counts towards the coverage, but
  // the interval is dropped for the whole estimate.
  if (area.SampleSize < 2) {
    defined_ = false;
    return;
  }
  // An area sampled completely, n = N, has factor 0 and adds no variance.
  const double finite = area.PopulationSize ? 1 - n / static_cast<double>(*area.PopulationSize) : 1;
  variance_ += weight * weight * finite * p * (1 - p) / (n - 1);
}

TOverallCoverage CoverageSum::Result() const {
  TOverallCoverage overall{.Coverage = coverage_, .PopulationWeighted = weights_.PopulationWeighted()};
  // Without areas there is no interval, rather than one from 0 to 0.
  if (weights_.Areas() == 0) return overall;
  if (defined_) {
    const double half = 1.96 * std::sqrt(variance_);
    overall.Low = std::clamp(coverage_ - half, 0.0, 1.0);
    overall.High = std::clamp(coverage_ + half, 0.0, 1.0);
  }
  return overall;
}

TOverallCoverage OverallCoverage(const std::vector<TAreaSample>& areas) {
  CoverageWeights weights;
  for (const TAreaSample& area : areas) weights.Add(area);
  // The sum copies the weights here, so they must already be complete.
  CoverageSum sum(weights);
  for (const TAreaSample& area : areas) sum.Add(area);
  return sum.Result();
}

}  // namespace lqas

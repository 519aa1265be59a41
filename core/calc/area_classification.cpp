// SPDX-License-Identifier: MIT
#include "calc/area_classification.h"

#include <algorithm>
#include <cmath>

namespace lqas {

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
    found = rules_.emplace(key, rule).first;
  }
  const TRuleChoice& rule = found->second;
  if (!rule.DecisionRule) return {rule, TAreaClass::NoRule};
  return {rule, area.Positives > *rule.DecisionRule ? TAreaClass::Above : TAreaClass::Below};
}

TOverallCoverage OverallCoverage(const std::vector<TAreaSample>& areas) {
  TOverallCoverage overall;
  if (areas.empty()) return overall;
  overall.PopulationWeighted = std::all_of(areas.begin(), areas.end(),
                                           [](const TAreaSample& a) { return a.PopulationSize.has_value(); });
  double totalPopulation = 0;
  if (overall.PopulationWeighted)
    for (const TAreaSample& a : areas) totalPopulation += static_cast<double>(*a.PopulationSize);
  double variance = 0;
  bool defined = true;
  for (const TAreaSample& a : areas) {
    const double weight = overall.PopulationWeighted
                              ? static_cast<double>(*a.PopulationSize) / totalPopulation
                              : 1.0 / static_cast<double>(areas.size());
    const double n = a.SampleSize;
    const double p = static_cast<double>(a.Positives) / n;
    overall.Coverage += weight * p;
    if (a.SampleSize < 2) {
      defined = false;
      continue;
    }
    const double finite = a.PopulationSize ? 1 - n / static_cast<double>(*a.PopulationSize) : 1;
    variance += weight * weight * finite * p * (1 - p) / (n - 1);
  }
  if (defined) {
    const double half = 1.96 * std::sqrt(variance);
    overall.Low = std::clamp(overall.Coverage - half, 0.0, 1.0);
    overall.High = std::clamp(overall.Coverage + half, 0.0, 1.0);
  }
  return overall;
}

}  // namespace lqas

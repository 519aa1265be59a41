// SPDX-License-Identifier: MIT
#include "requests/standards_classifier.h"

#include "calc/three_class_classification.h"
#include "input/standard_number.h"

namespace lqas {

StandardsClassifier::StandardsClassifier(const TStandardsClassification& standards)
    : classes_(standards.Classes),
      lowerSingle_(standards.Lower),
      upperSingle_(standards.Upper),
      lower_(standards.LowerText),
      upper_(standards.UpperText),
      twoClasses_(TClassificationStandards{.Lower = standards.Lower,
                                           .Upper = standards.Upper,
                                           .LowerExact = ExactStandardFromText(standards.LowerText),
                                           .UpperExact = ExactStandardFromText(standards.UpperText),
                                           .LowerPositives = lower_,
                                           .UpperPositives = upper_,
                                           .UpperErrorLevel = standards.UpperErrorLevel,
                                           .LowerErrorLevel = standards.LowerErrorLevel,
                                           .Convention = standards.Convention}) {}

TAreaDecision StandardsClassifier::Classify(const TAreaSample& area) {
  if (classes_ == 2) return twoClasses_.Classify(area);
  const std::pair key{area.SampleSize, area.PopulationSize.value_or(0)};
  auto found = threeClasses_.find(key);
  if (found == threeClasses_.end()) {
    TThreeClassStandards standards{.Lower = lowerSingle_, .Upper = upperSingle_};
    if (area.PopulationSize) {
      standards.LowerPositives = lower_.CeilingAt(*area.PopulationSize);
      standards.UpperPositives = upper_.CeilingAt(*area.PopulationSize);
    }
    const TThreeClassThresholds thresholds = ThreeClassThresholds(lower_, upper_, area.SampleSize);
    const TThreeClassDecision decision = ThreeClassRisks({.SampleSize = area.SampleSize,
                                                          .PopulationSize = area.PopulationSize,
                                                          .LowThreshold = thresholds.Low,
                                                          .HighThreshold = thresholds.High},
                                                         standards);
    found = threeClasses_.emplace(key, decision).first;
  }
  TAreaDecision decision{.Rule = {}, .ThreeClass = found->second};
  decision.Class = ClassUnder(decision, area.Positives);
  return decision;
}

}  // namespace lqas

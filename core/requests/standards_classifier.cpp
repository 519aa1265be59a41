// SPDX-License-Identifier: MIT
#include "requests/standards_classifier.h"

#include "calc/three_class_classification.h"
#include "designs/design_risk.h"
#include "designs/design_rules.h"
#include "designs/lot_tails.h"
#include "input/standard_number.h"

namespace lqas {

// Prepares both standards for every way of classifying: as Single values, as counts of positives,
// as exact decimals for the two-class rule, and whole in design_. lower_ and upper_ are passed to
// twoClasses_, so they must stay declared before it in the class. The copy in design_ holds views,
// so the caller's texts must outlive the classifier wherever a design is used.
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
                                           .Convention = standards.Convention}),
      design_(standards) {}

// Works out the rule or thresholds and their risks from the design's tails, once for each
// combination of n, N and k. The stored decision has no class for the area's positives, because
// areas that share a key may differ in them; Classify sets the class on its copy.
TAreaDecision StandardsClassifier::DesignDecision(const TAreaSample& area) {
  const std::tuple key{area.SampleSize, area.PopulationSize.value_or(0), area.Clusters.value_or(0)};
  auto found = designDecisions_.find(key);
  if (found != designDecisions_.end()) return found->second;
  TLotDesign lot{.SampleSize = area.SampleSize};
  // An area's own number of clusters wins over one derived from its size: 60 sampled with 10 per
  // cluster gives 6. The clustered lot replaces the one started from n, and the population enters
  // the lot only when there are no clusters.
  if (design_.Cluster) {
    TClusterDesign cluster = *design_.Cluster;
    cluster.Clusters =
        static_cast<std::int32_t>(area.Clusters.value_or(area.SampleSize / cluster.PerCluster));
    lot = ClusterLot(cluster);
  } else {
    lot.Population = area.PopulationSize;
  }
  // Dereferenced without a test, which relies on the rule that a design's standards are texts held
  // as exact decimals.
  const LotTails lowerTails(lot, *ExactStandardFromText(design_.LowerText));
  const LotTails upperTails(lot, *ExactStandardFromText(design_.UpperText));
  TAreaDecision decision;
  if (classes_ == 2) {
    const TDesignRuleChoice choice = ChooseDesignRule(lowerTails, upperTails,
                                                      {.UpperErrorLevel = design_.UpperErrorLevel,
                                                       .LowerErrorLevel = design_.LowerErrorLevel,
                                                       .Convention = design_.Convention,
                                                       .Rule = design_.Rule});
    decision.Rule = {.DecisionRule = choice.DecisionRule,
                     .UpperRisk = choice.UpperRisk.WholePercent,
                     .LowerRisk = choice.LowerRisk.WholePercent,
                     .Within = choice.Within};
  } else {
    // Thresholds depend on n alone, as without a design; the tails affect the risks.
    const std::int64_t low = lower_.FloorAt(area.SampleSize), high = upper_.FloorAt(area.SampleSize);
    // The pairing is crosswise: the upper standard's tails are measured at the low threshold, and
    // the lower standard's tails at the high one.
    decision.ThreeClass = TThreeClassDecision{
        .LowThreshold = low,
        .HighThreshold = high,
        .UpperRisk =
            UpperDesignRisk(upperTails, static_cast<std::int32_t>(low), design_.UpperErrorLevel, design_.Rule)
                .WholePercent,
        .LowerRisk = LowerDesignRisk(lowerTails, static_cast<std::int32_t>(high), design_.LowerErrorLevel,
                                     design_.Rule)
                         .WholePercent};
  }
  return designDecisions_.emplace(key, decision).first->second;
}

// A design takes precedence over the other two paths, for either number of classes. Without one,
// two classes go to twoClasses_ and three classes use thresholds and risks kept by n and N. On the
// paths worked out here the class is set last, from this area's own positives.
TAreaDecision StandardsClassifier::Classify(const TAreaSample& area) {
  if (ClassifiesByDesign(design_)) {
    TAreaDecision decision = DesignDecision(area);
    decision.Class = ClassUnder(decision, area.Positives);
    return decision;
  }
  if (classes_ == 2) return twoClasses_.Classify(area);
  const std::pair key{area.SampleSize, area.PopulationSize.value_or(0)};
  auto found = threeClasses_.find(key);
  if (found == threeClasses_.end()) {
    TThreeClassStandards standards{.Lower = lowerSingle_, .Upper = upperSingle_};
    // With a known population the standards are also given as counts of positives within it;
    // otherwise those two fields keep their defaults.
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
    // Points found at the new entry, so a fresh decision and a remembered one are read the same
    // way below.
    found = threeClasses_.emplace(key, decision).first;
  }
  TAreaDecision decision{.Rule = {}, .ThreeClass = found->second};
  decision.Class = ClassUnder(decision, area.Positives);
  return decision;
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "calc/three_class_classification.h"

#include "arithmetic/contract.h"
#include "calc/binomial_risks.h"
#include "calc/cumulative_binomial_table.h"
#include "calc/hypergeometric_risks.h"
#include "calc/standard_complement.h"

namespace lqas {

// Sorts an area into one of three classes and works out the two thresholds and the risks of the
// gravest mix-ups, low taken for high and the reverse. Thresholds are formed first, then passed in
// with the area for the risks, and the resulting decision serves to class any number of positives.
// With thresholds 2 and 5, 2 is low, 3 to 5 moderate and 6 high; equal thresholds leave no
// moderate class.
TAreaClass ThreeWayClass(std::int64_t positives, const TThreeClassDecision& thresholds) {
  if (positives <= thresholds.LowThreshold) return TAreaClass::Low;
  if (positives > thresholds.HighThreshold) return TAreaClass::High;
  return TAreaClass::Moderate;
}

TThreeClassThresholds ThreeClassThresholds(const StandardPositives& lower, const StandardPositives& upper,
                                           std::int64_t sampleSize) {
  return {.Low = lower.FloorAt(sampleSize), .High = upper.FloorAt(sampleSize)};
}

TThreeClassThresholds ThreeClassThresholds(std::string_view lowerText, std::string_view upperText,
                                           std::int64_t sampleSize) {
  return ThreeClassThresholds(StandardPositives(lowerText), StandardPositives(upperText), sampleSize);
}

TThreeClassDecision ThreeClassRisks(const TThreeClassArea& area, const TThreeClassStandards& standards) {
  LQAS_EXPECTS(area.SampleSize >= kMinAnySampleSize && area.SampleSize <= kMaxSampleSize);
  // The order keeps low and high from overlapping, and the bound by n keeps both casts and the row
  // lookups below in range.
  LQAS_EXPECTS(area.LowThreshold >= 0 && area.LowThreshold <= area.HighThreshold &&
               area.HighThreshold <= area.SampleSize);
  const auto low = static_cast<std::int32_t>(area.LowThreshold);
  const auto high = static_cast<std::int32_t>(area.HighThreshold);
  TThreeClassDecision decision{.LowThreshold = low, .HighThreshold = high};
  if (area.PopulationSize) {
    const THypergeometric atLower{*area.PopulationSize, standards.LowerPositives, area.SampleSize};
    const THypergeometric atUpper{*area.PopulationSize, standards.UpperPositives, area.SampleSize};
    // Each standard is paired with the far threshold: more than high at the lower one, at most low
    // at the upper one. A moderate result counts towards neither risk.
    decision.LowerRisk = AbovePercent(atLower, ApproximateHypergeometricTails(atLower), high);
    decision.UpperRisk = AtMostPercent(atUpper, ApproximateHypergeometricTails(atUpper), low);
  } else {
    const auto atLower = CumulativeBinomialRow(area.SampleSize, QFromStandard(standards.Lower));
    const auto atUpper = CumulativeBinomialRow(area.SampleSize, QFromStandard(standards.Upper));
    // The row's entry at high is P(at most high), so its complement is P(more than high). The
    // upper risk is itself an at-most probability and needs no complement.
    decision.LowerRisk = RiskPercent(LowerRiskFromCumulative(atLower[static_cast<std::size_t>(high)]));
    decision.UpperRisk = RiskPercent(atUpper[static_cast<std::size_t>(low)]);
  }
  return decision;
}

}  // namespace lqas

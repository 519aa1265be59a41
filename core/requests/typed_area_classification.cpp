// SPDX-License-Identifier: MIT
#include "requests/typed_area_classification.h"

#include "requests/request_checks.h"
#include "requests/standards_classifier.h"

namespace lqas {

// Classifies one typed area in the order standards, request, then typed texts, so a fault in the
// standards is reported before one in the area. A fault in the typed texts is reported as one in
// the survey table.
TTypedAreaResult ClassifyTypedArea(const TClassificationRequest& request, std::string_view sampleSize,
                                   std::string_view positives) {
  TCriteriaReading reading = ReadPlanCriteria(request.Standards, TStandardOrder::Exact);
  if (auto* fault = std::get_if<TFieldFault>(&reading)) return TRequestFault{std::move(*fault)};
  if (auto fault = CheckClassificationRequest(request)) return TRequestFault{std::move(*fault)};
  auto typed = ReadTypedArea(sampleSize, positives, request.DefaultPopulation);
  if (auto* fault = std::get_if<TSurveyTableError>(&typed))
    return TRequestFault{TFileFault{TFaultFile::SurveyTable, std::move(*fault)}};
  const TPlanCriteria& criteria = std::get<TPlanCriteria>(reading);
  StandardsClassifier classifier(StandardsOf(request, criteria));
  TSurveyArea& area = std::get<TSurveyArea>(typed);
  // Decided before the area is moved into the result, as its size and positives are still needed
  // here. The request's default population serves as this area's own, both in reading it and in
  // classifying it.
  const TAreaDecision decision =
      classifier.Classify({.SampleSize = static_cast<std::int32_t>(area.SampleSize),
                           .Positives = area.Positives,
                           .PopulationSize = request.DefaultPopulation});
  return TClassifiedArea{
      .Area = std::move(area), .PopulationSize = request.DefaultPopulation, .Decision = decision};
}

}  // namespace lqas

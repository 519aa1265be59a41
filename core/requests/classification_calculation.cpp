// SPDX-License-Identifier: MIT
#include "requests/classification_calculation.h"

#include <string>

#include "requests/request_checks.h"
#include "requests/standards_classifier.h"

namespace lqas {

TClassificationResult ClassifySurvey(const TClassificationRequest& request) {
  TCriteriaReading reading = ReadPlanCriteria(request.Standards, TStandardOrder::Exact);
  if (auto* rejection = std::get_if<TInputRejection>(&reading)) return std::move(*rejection);
  if (auto* overflow = std::get_if<TInputOverflow>(&reading)) return std::move(*overflow);
  const auto& criteria = std::get<TPlanCriteria>(reading);
  // The standards passed; their error levels and the default population.
  if (auto fault = CheckClassificationRequest(request)) return std::move(*fault);

  TSurveyTableReading table = ReadSurveyTable(request.Table, request.DefaultPopulation);
  if (auto* error = std::get_if<TSurveyTableError>(&table)) return std::move(*error);

  // Read once: a standard may be a long text, and many areas share it.
  StandardsClassifier classifier({.LowerText = request.Standards.LowerStandard,
                                  .UpperText = request.Standards.UpperStandard,
                                  .Lower = criteria.LowerStandard,
                                  .Upper = criteria.UpperStandard,
                                  .Classes = request.Classes,
                                  .UpperErrorLevel = criteria.UpperErrorLimit,
                                  .LowerErrorLevel = criteria.LowerErrorLimit,
                                  .Convention = request.Convention});
  std::vector<TSurveyArea>& areas = std::get<std::vector<TSurveyArea>>(table);
  TClassification classification;
  std::vector<TAreaSample> samples;
  classification.Areas.reserve(areas.size());
  samples.reserve(areas.size());
  for (TSurveyArea& area : areas) {
    const TAreaSample sample{
        .SampleSize = static_cast<std::int32_t>(area.SampleSize),
        .Positives = area.Positives,
        .PopulationSize = area.PopulationSize ? area.PopulationSize : request.DefaultPopulation};
    const TAreaDecision decision = classifier.Classify(sample);
    classification.Areas.push_back({std::move(area), sample.PopulationSize, decision});
    samples.push_back(sample);
  }
  classification.Overall = OverallCoverage(samples);
  return classification;
}

namespace {

TClassificationRow RowOf(const TClassifiedArea& a) {
  return {a.Area.Name, a.Area.SampleSize, a.Area.Positives, a.PopulationSize, a.Decision};
}

}  // namespace

TClassCounts ClassCounts(const TClassification& classification) {
  TClassCounts counts{};
  for (const TClassifiedArea& area : classification.Areas)
    ++counts[static_cast<std::size_t>(area.Decision.Class)];
  return counts;
}

std::vector<TClassificationRow> ClassificationRows(const TClassification& classification) {
  std::vector<TClassificationRow> rows;
  rows.reserve(classification.Areas.size());
  for (const TClassifiedArea& a : classification.Areas) rows.push_back(RowOf(a));
  return rows;
}

TClassificationRowSource ClassificationRowSource(const TClassification& classification) {
  return {classification.Areas.size(),
          [&classification](std::size_t k) { return RowOf(classification.Areas[k]); }};
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "requests/classification_calculation.h"

#include <string>

#include "requests/request_checks.h"
#include "requests/standards_classifier.h"

namespace lqas {

namespace {

TAreaSample SampleOf(const TSurveyArea& area, std::optional<std::int64_t> defaultPopulation) {
  return {.SampleSize = static_cast<std::int32_t>(area.SampleSize),
          .Positives = area.Positives,
          .PopulationSize = area.PopulationSize ? area.PopulationSize : defaultPopulation};
}

}  // namespace

TStandardsClassification StandardsOf(const TClassificationRequest& request, const TPlanCriteria& criteria) {
  return {.LowerText = request.Standards.LowerStandard,
          .UpperText = request.Standards.UpperStandard,
          .Lower = criteria.LowerStandard,
          .Upper = criteria.UpperStandard,
          .Classes = request.Classes,
          .UpperErrorLevel = criteria.UpperErrorLimit,
          .LowerErrorLevel = criteria.LowerErrorLimit,
          .Convention = request.Convention};
}

TSurveyCheck CheckSurvey(const TClassificationRequest& request,
                         const std::function<void(const TSurveyArea&)>& onArea) {
  TCriteriaReading reading = ReadPlanCriteria(request.Standards, TStandardOrder::Exact);
  if (auto* fault = std::get_if<TFieldFault>(&reading)) return TRequestFault{std::move(*fault)};
  // The standards passed; their error levels and the default population.
  if (auto fault = CheckClassificationRequest(request)) return TRequestFault{std::move(*fault)};
  TCheckedSurvey check{.Criteria = std::get<TPlanCriteria>(reading), .Weights = {}};
  if (auto fault = ScanSurveyTable(request.Table, request.DefaultPopulation, [&](const TSurveyArea& area) {
        check.Weights.Add(SampleOf(area, request.DefaultPopulation));
        if (onArea) onArea(area);
      }))
    return TRequestFault{TFileFault{TFaultFile::SurveyTable, std::move(*fault)}};
  return check;
}

TClassificationTotals ClassifyCheckedSurvey(const TClassificationRequest& request,
                                            const TCheckedSurvey& check,
                                            const std::function<void(const TClassifiedArea&)>& onArea) {
  const TPlanCriteria& criteria = check.Criteria;
  // Read once: a standard may be a long text, and many areas share it.
  StandardsClassifier classifier(StandardsOf(request, criteria));
  TClassificationTotals totals{.Areas = check.Weights.Areas()};
  CoverageSum coverage(check.Weights);
  TClassifiedArea classified;
  // The table was read cleanly once, and reads the same again.
  ScanSurveyTable(request.Table, request.DefaultPopulation, [&](const TSurveyArea& area) {
    const TAreaSample sample = SampleOf(area, request.DefaultPopulation);
    classified.Area = area;
    classified.PopulationSize = sample.PopulationSize;
    classified.Decision = classifier.Classify(sample);
    ++totals.Classes[static_cast<std::size_t>(classified.Decision.Class)];
    coverage.Add(sample);
    onArea(classified);
  });
  totals.Overall = coverage.Result();
  return totals;
}

TClassificationResult ClassifySurvey(const TClassificationRequest& request) {
  TSurveyCheck checked = CheckSurvey(request, {});
  if (auto* fault = std::get_if<TRequestFault>(&checked)) return std::move(*fault);
  const auto& check = std::get<TCheckedSurvey>(checked);
  TClassification classification;
  classification.Areas.reserve(check.Weights.Areas());
  classification.Overall =
      ClassifyCheckedSurvey(request, check, [&classification](const TClassifiedArea& area) {
        classification.Areas.push_back(area);
      }).Overall;
  return classification;
}

TClassCounts ClassCounts(const TClassification& classification) {
  TClassCounts counts{};
  for (const TClassifiedArea& area : classification.Areas)
    ++counts[static_cast<std::size_t>(area.Decision.Class)];
  return counts;
}

TClassificationRow ClassificationRow(const TClassifiedArea& a) {
  return {a.Area.Name, a.Area.SampleSize, a.Area.Positives, a.PopulationSize, a.Decision};
}

std::vector<TClassificationRow> ClassificationRows(const TClassification& classification) {
  std::vector<TClassificationRow> rows;
  rows.reserve(classification.Areas.size());
  for (const TClassifiedArea& a : classification.Areas) rows.push_back(ClassificationRow(a));
  return rows;
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "requests/classification_calculation.h"

#include <string>

#include "input/standard_number.h"
#include "requests/cluster_fields.h"
#include "requests/request_checks.h"
#include "requests/standards_classifier.h"

namespace lqas {

namespace {

// Classifies a survey in two readings of its table. CheckSurvey reads the standards, error levels
// and cluster fields, then scans the table to find faulty rows and gather the coverage weights;
// ClassifyCheckedSurvey scans the same text again, decides each area and sums the coverage. The
// order is fixed, since the coverage sum is built from the finished weights. Both readings make
// their samples here, so a row without a population gets the same default in each. ClassifySurvey
// runs the two and keeps the areas in memory, and the last functions turn those into counts and
// report rows.
TAreaSample SampleOf(const TSurveyArea& area, std::optional<std::int64_t> defaultPopulation) {
  return {.SampleSize = static_cast<std::int32_t>(area.SampleSize),
          .Positives = area.Positives,
          .PopulationSize = area.PopulationSize ? area.PopulationSize : defaultPopulation,
          .Clusters = area.Clusters};
}

// Only m is passed on, since k belongs to each area. An empty result tells the scan that the areas
// are not sampled in clusters.
std::optional<TSurveyClusters> TableClusters(const std::optional<TClusterDesign>& cluster) {
  if (!cluster) return std::nullopt;
  return TSurveyClusters{.PerCluster = cluster->PerCluster};
}

// The cluster design of the areas, k left to each; no population beside it.
std::variant<std::optional<TClusterDesign>, TFieldFault> ReadAreaClusters(
    const TClassificationRequest& request) {
  // No cluster fields is a success with an empty design, which callers must keep apart from a
  // fault.
  if (!request.Cluster) return std::optional<TClusterDesign>{};
  // Works on a copy because the request is const. With k cleared, ReadClusterSearch takes m as the
  // known count, so a k in the request is not read at all, and a missing m is a fault.
  TClusterFields fields = *request.Cluster;
  fields.Clusters.reset();  // from each area
  auto search = ReadClusterSearch(fields);
  if (auto* fault = std::get_if<TFieldFault>(&search)) return std::move(*fault);
  if (request.DefaultPopulation)
    return FieldFault(TInputField::Population, TReason::PopulationWithClusters,
                      TMessage::PopulationWithClusters);
  // Only the design is kept. The search bound was read and checked along the way but has no use
  // here, as nothing is searched.
  return std::optional(std::get<TClusterSearch>(search).Design);
}

// A design's tails take the standards as exact decimals: one of more
// places than they hold is refused as no number they can read.
std::optional<TFieldFault> CheckExactStandards(const TClassificationRequest& request) {
  // Without clusters, the whole-percent rule does not need the exact decimals, so the standards
  // stand as ReadPlanCriteria accepted them.
  if (!request.Cluster && request.Rule == TRiskRule::WholePercent) return std::nullopt;
  if (!ExactStandardFromText(request.Standards.LowerStandard))
    return FieldFault(TInputField::LowerStandard, TReason::NotANumber, TMessage::StandardNotANumberLower);
  if (!ExactStandardFromText(request.Standards.UpperStandard))
    return FieldFault(TInputField::UpperStandard, TReason::NotANumber, TMessage::StandardNotANumberUpper);
  return std::nullopt;
}

}  // namespace

// Carries each standard both as typed and as read. The cluster design is a separate argument
// because the request holds only its unread text.
TStandardsClassification StandardsOf(const TClassificationRequest& request, const TPlanCriteria& criteria,
                                     const std::optional<TClusterDesign>& cluster) {
  return {.LowerText = request.Standards.LowerStandard,
          .UpperText = request.Standards.UpperStandard,
          .Lower = criteria.LowerStandard,
          .Upper = criteria.UpperStandard,
          .Classes = request.Classes,
          .UpperErrorLevel = criteria.UpperErrorLimit,
          .LowerErrorLevel = criteria.LowerErrorLimit,
          .Convention = request.Convention,
          .Cluster = cluster,
          .Rule = request.Rule};
}

// The order of the checks decides which fault is reported when there are several. The table comes
// last, so a long one is not scanned for a request whose fields already fail.
TSurveyCheck CheckSurvey(const TClassificationRequest& request,
                         const std::function<void(const TSurveyArea&)>& onArea) {
  TCriteriaReading reading = ReadPlanCriteria(request.Standards, TStandardOrder::Exact);
  if (auto* fault = std::get_if<TFieldFault>(&reading)) return TRequestFault{std::move(*fault)};
  // The standards passed; their error levels and the default population.
  if (auto fault = CheckClassificationRequest(request)) return TRequestFault{std::move(*fault)};
  if (auto fault = CheckExactStandards(request)) return TRequestFault{std::move(*fault)};
  auto cluster = ReadAreaClusters(request);
  if (auto* fault = std::get_if<TFieldFault>(&cluster)) return TRequestFault{std::move(*fault)};
  TCheckedSurvey check{.Criteria = std::get<TPlanCriteria>(reading),
                       .Weights = {},
                       .Cluster = std::get<std::optional<TClusterDesign>>(cluster)};
  const auto clusters = TableClusters(check.Cluster);
  // A fault may turn up after onArea has been called for earlier rows, so a caller must drop what
  // it gathered when this returns a fault.
  if (auto fault =
          ScanSurveyTable(request.Table, request.DefaultPopulation, clusters, [&](const TSurveyArea& area) {
            check.Weights.Add(SampleOf(area, request.DefaultPopulation));
            // Callers with no use for the areas pass an empty function, and calling one would
            // throw.
            if (onArea) onArea(area);
          }))
    return TRequestFault{TFileFault{TFaultFile::SurveyTable, std::move(*fault)}};
  return check;
}

// The check must come from this same request, as its weights and cluster design are used without
// being compared. Unlike in CheckSurvey, onArea is called untested and so must hold a function.
TClassificationTotals ClassifyCheckedSurvey(const TClassificationRequest& request,
                                            const TCheckedSurvey& check,
                                            const std::function<void(const TClassifiedArea&)>& onArea) {
  const TPlanCriteria& criteria = check.Criteria;
  // Read once: a standard may be a long text, and many areas share it.
  StandardsClassifier classifier(StandardsOf(request, criteria, check.Cluster));
  TClassificationTotals totals{.Areas = check.Weights.Areas()};
  CoverageSum coverage(check.Weights);
  // One object serves all areas, so a callback that wants to keep an area must copy it, as
  // ClassifySurvey does with push_back.
  TClassifiedArea classified;
  // The table was read cleanly once, and reads the same again.
  ScanSurveyTable(request.Table, request.DefaultPopulation, TableClusters(check.Cluster),
                  [&](const TSurveyArea& area) {
                    const TAreaSample sample = SampleOf(area, request.DefaultPopulation);
                    classified.Area = area;
                    // Taken from the sample, so a row without a population shows the default it
                    // was classified with.
                    classified.PopulationSize = sample.PopulationSize;
                    classified.Decision = classifier.Classify(sample);
                    // The class's enum value is the index, so the values must stay within the
                    // bounds of the count array.
                    ++totals.Classes[static_cast<std::size_t>(classified.Decision.Class)];
                    coverage.Add(sample);
                    onArea(classified);
                  });
  // Valid only after the scan, once every area has been added.
  totals.Overall = coverage.Result();
  return totals;
}

TClassificationResult ClassifySurvey(const TClassificationRequest& request) {
  TSurveyCheck checked = CheckSurvey(request, {});
  if (auto* fault = std::get_if<TRequestFault>(&checked)) return std::move(*fault);
  const auto& check = std::get<TCheckedSurvey>(checked);
  TClassification classification;
  classification.Areas.reserve(check.Weights.Areas());
  // Only the coverage is kept from the totals; ClassCounts can recount the classes from the stored
  // areas.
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

// The values are matched by position, so their order must follow that of TClassificationRow.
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

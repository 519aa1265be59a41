// SPDX-License-Identifier: MIT
#pragma once

// Classifying a survey's areas, from the standards as typed and the table
// as read: every area's rule, risks and class, and the overall coverage.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/area_classification.h"
#include "input/plan_criteria_reader.h"
#include "input/survey_table_reader.h"
#include "report/classification_report.h"
#include "requests/design_requests.h"
#include "requests/request_result.h"
#include "requests/standards_classifier.h"

namespace lqas {

struct TClassificationRequest {
  TPlanFields Standards;  // read and checked as the window reads them
  std::optional<std::int64_t> DefaultPopulation{};
  std::string_view Table{};  // the CSV text
  TRuleConvention Convention = TRuleConvention::Balanced;
  std::int32_t Classes = 2;  // 3: low, moderate, high against the two standards as thresholds
  // Areas sampled in clusters of m (each area's k from its n or its
  // clusters column), and how a risk is held against its level.
  std::optional<TClusterFields> Cluster{};
  TRiskRule Rule = TRiskRule::WholePercent;
};

struct TClassifiedArea {
  TSurveyArea Area;
  std::optional<std::int64_t> PopulationSize{};  // the row's, else the default
  TAreaDecision Decision;
};

struct TClassification {
  std::vector<TClassifiedArea> Areas{};
  TOverallCoverage Overall{};
};

using TClassificationResult = TRequestResult<TClassification>;

TClassificationResult ClassifySurvey(const TClassificationRequest& request);

// The same in two readings of the table, for a table too long to hold:
// the first checks the standards and every row, showing each area to
// onArea (a writer measures the names it aligns) and keeping only what
// the weights need; the second classifies the areas one at a time.
struct TCheckedSurvey {
  TPlanCriteria Criteria;
  CoverageWeights Weights;
  std::optional<TClusterDesign> Cluster{};  // as read, its k the area's
};

using TSurveyCheck = TRequestResult<TCheckedSurvey>;

TSurveyCheck CheckSurvey(const TClassificationRequest& request,
                         const std::function<void(const TSurveyArea&)>& onArea);

// Each area to onArea in the table's order (the area and its name are
// reused for the next); the totals at the end. For the request and the
// check CheckSurvey made of it.
TClassificationTotals ClassifyCheckedSurvey(const TClassificationRequest& request,
                                            const TCheckedSurvey& check,
                                            const std::function<void(const TClassifiedArea&)>& onArea);

// How many of the areas fall in each class.
// What the request's classifier takes, its standards read as criteria.
TStandardsClassification StandardsOf(const TClassificationRequest& request, const TPlanCriteria& criteria,
                                     const std::optional<TClusterDesign>& cluster = std::nullopt);

TClassCounts ClassCounts(const TClassification& classification);

// An area as the reports take it, naming what area holds.
TClassificationRow ClassificationRow(const TClassifiedArea& area);
std::vector<TClassificationRow> ClassificationRows(const TClassification& classification);

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// Classifying a survey's areas, from the standards as typed and the table
// as read: every area's rule, risks and class, and the overall coverage.

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/area_classification.h"
#include "input/plan_criteria_reader.h"
#include "input/survey_table_reader.h"
#include "report/classification_report.h"

namespace lqas {

struct TClassificationRequest {
  TPlanFields Standards;  // read and checked as the window reads them
  std::optional<std::int64_t> DefaultPopulation{};
  std::string_view Table{};  // the CSV text
  TRuleConvention Convention = TRuleConvention::Balanced;
  std::int32_t Classes = 2;  // 3: low, moderate, high against the two standards as thresholds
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

using TClassificationResult =
    std::variant<TClassification, TInputRejection, TInputOverflow, TSurveyTableError>;

TClassificationResult ClassifySurvey(const TClassificationRequest& request);

// How many of the areas fall in each class.
TClassCounts ClassCounts(const TClassification& classification);

// The areas as the reports take them, naming what classification holds.
std::vector<TClassificationRow> ClassificationRows(const TClassification& classification);
TClassificationRowSource ClassificationRowSource(const TClassification& classification);

}  // namespace lqas

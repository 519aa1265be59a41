// SPDX-License-Identifier: MIT
#include "web_surface/survey_answers.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "report/classification_report.h"
#include "report/report_fields.h"
#include "requests/classification_calculation.h"
#include "requests/plan_fields_text.h"
#include "requests/typed_area_classification.h"
#include "web_surface/fault_json.h"
#include "web_surface/plan_answers.h"
#include "web_surface/request_text.h"
#include "web_surface/summary_json.h"

namespace lqas {
namespace {

// Null rather than 0 or nothing at all: the columns after it are read by position.
nlohmann::json Optional(std::optional<std::int64_t> value) {
  return value ? nlohmann::json(*value) : nlohmann::json();
}

// Both branches add four values between the first four and the last two, so a row has ten elements
// whether two or three classes are asked for.
nlohmann::json AreaRowJson(const TClassificationRow& row) {
  nlohmann::json shown{row.Area, row.SampleSize, row.Positives, Optional(row.PopulationSize)};
  // Stays false for three classes, where the branch below does not judge the risks against the
  // levels.
  bool flagged = false;
  if (const auto& three = row.Decision.ThreeClass) {
    for (const std::int64_t value :
         {three->LowThreshold, three->HighThreshold, three->UpperRisk, three->LowerRisk})
      shown.push_back(value);
  } else {
    const TRuleChoice& rule = row.Decision.Rule;
    // Separates no rule from a rule of 0. A rule of 0 is shown as 0 and 1, and a rule of 7 as 7
    // and 8; without a rule all four values are null.
    const bool given = rule.DecisionRule.has_value();
    const auto when = [given](std::int64_t value) {
      return given ? nlohmann::json(value) : nlohmann::json();
    };
    // The 0 is only there so that the argument can be evaluated; without a rule, when drops it and
    // gives null.
    shown.push_back(when(rule.DecisionRule.value_or(0)));
    shown.push_back(when(rule.DecisionRule.value_or(0) + 1));
    shown.push_back(when(rule.UpperRisk));
    shown.push_back(when(rule.LowerRisk));
    // Marks a rule that exists but whose risks are not within the levels. An area without a rule
    // is not flagged, as its class already tells.
    flagged = given && !rule.Within;
  }
  shown.push_back(AreaClassName(row.Decision.Class));
  shown.push_back(flagged);
  return shown;
}

// The classification of table by the request's fields, or Refused.
struct TClassified {
  // Null means not refused, and Classification is then set. Callers test this first, since
  // Classification is empty after a refusal.
  nlohmann::json Refused{};
  std::optional<TClassification> Classification{};
};

TClassified Classified(const nlohmann::json& request, std::string_view table) {
  const std::string language = RequestLanguage(request);
  // Named: the reading's standards are views of it.
  const TPlanFieldsText text = PlanFieldsText(request);
  const TPlanFieldsReading reading = ReadPlanFieldsText(text);
  // The fields are settled before the table is looked at, so a table's fault shows only once every
  // field reads.
  if (!reading.Faults.empty()) return {.Refused = FaultsResult(reading.Faults, language)};
  TClassificationResult classified = ClassifySurvey({.Standards = reading.Fields,
                                                     .DefaultPopulation = reading.Population,
                                                     .Table = table,
                                                     .Convention = RequestConvention(request),
                                                     .Classes = RequestClasses(request)});
  if (const TRequestFault* fault = FaultOf(classified))
    return {.Refused = RequestFaultResult(*fault, language)};
  // Moved out of the result, which is why classified is not const; a large table's areas need not
  // be copied.
  return {.Classification = std::move(std::get<TClassification>(classified))};
}

}  // namespace

nlohmann::json AnswerClassify(const nlohmann::json& request, std::string_view table) {
  const TClassified classified = Classified(request, table);
  if (!classified.Refused.is_null()) return classified.Refused;
  const TClassification& classification = *classified.Classification;
  const std::vector<TClassificationRow> rows = ClassificationRows(classification);
  // Negative limits become 0 and fractions are cut, so 2.7 shows 2 rows. A request without a limit
  // gets no rows, though still the count and the overall figures.
  const auto limit = static_cast<std::size_t>(std::max(0.0, RequestNumber(request, "row-limit", 0)));
  nlohmann::json shown = nlohmann::json::array();
  for (std::size_t i = 0; i < rows.size() && i < limit; ++i) shown.push_back(AreaRowJson(rows[i]));
  // The overall figures cover every area, not just the rows shown: 5 areas with a limit of 2 give
  // two rows, while "count" and "areas" are both 5.
  nlohmann::json overall{{"areas", rows.size()}};
  AddClassCounts(overall, ClassCounts(classification));
  AddCoverage(overall, classification.Overall);
  return {{"classes", RequestClasses(request)},
          {"count", rows.size()},
          {"rows", std::move(shown)},
          {"overall", std::move(overall)}};
}

// Goes through the same reading as the classification, so a field accepted here is not refused
// there. The table is not needed, and its faults cannot show up.
nlohmann::json AnswerClassifyCheck(const nlohmann::json& request) {
  const TPlanFieldsText text = PlanFieldsText(request);
  const TPlanFieldsReading reading = ReadPlanFieldsText(text);
  if (!reading.Faults.empty()) return FaultsResult(reading.Faults, RequestLanguage(request));
  return nlohmann::json::object();
}

// The standards are read first and their faults returned together; the area's own two texts are
// judged after that, with one fault at a time. The row is built by AreaRowJson, so the page can
// show it like a row of a table.
nlohmann::json AnswerClassifyArea(const nlohmann::json& request) {
  const std::string language = RequestLanguage(request);
  const TPlanFieldsText text = PlanFieldsText(request);
  const TPlanFieldsReading reading = ReadPlanFieldsText(text);
  if (!reading.Faults.empty()) return FaultsResult(reading.Faults, language);
  const TTypedAreaResult classified =
      ClassifyTypedArea({.Standards = reading.Fields,
                         .DefaultPopulation = reading.Population,
                         .Convention = RequestConvention(request),
                         .Classes = RequestClasses(request)},
                        FieldText(request, "sample-size"), FieldText(request, "positives"));
  if (const TRequestFault* fault = FaultOf(classified)) return RequestFaultResult(*fault, language);
  return {{"row", AreaRowJson(ClassificationRow(std::get<TClassifiedArea>(classified)))}};
}

// Classifies the table afresh from the request's fields and ignores "row-limit", so the CSV holds
// every area even when the page shows only the first few.
nlohmann::json AnswerClassifyCsv(const nlohmann::json& request, std::string_view table) {
  const TClassified classified = Classified(request, table);
  if (!classified.Refused.is_null()) return classified.Refused;
  const std::vector<TClassificationRow> rows = ClassificationRows(*classified.Classification);
  return {{"csv", RequestFlag(request, "overall") ? FormatOverallCsv(rows, classified.Classification->Overall)
                                                  : FormatClassificationCsv(rows, TCsvFor::Spreadsheets)}};
}

}  // namespace lqas

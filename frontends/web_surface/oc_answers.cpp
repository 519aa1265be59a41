// SPDX-License-Identifier: MIT
#include "web_surface/oc_answers.h"

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "report/oc_report.h"
#include "requests/oc_calculation.h"
#include "requests/oc_text.h"
#include "web_surface/fault_json.h"
#include "web_surface/plot_json.h"
#include "web_surface/request_text.h"

namespace lqas {
namespace {

// The table, the CSV and the plot all read a plan through here, so a plan refused in one is
// refused in the others. The texts go on as typed; ReadOcText does the checking.
TRequestResult<TOcTextRequest> ReadOcRequest(const nlohmann::json& request) {
  return ReadOcText({.SampleSize = FieldText(request, "sample-size"),
                     .DecisionRule = FieldText(request, "decision-rule"),
                     .Population = FieldText(request, "population"),
                     .GroupSeparator = FieldText(request, "group-separator"),
                     .Step = FieldText(request, "step"),
                     .LowerStandard = FieldText(request, "lower-standard"),
                     .UpperStandard = FieldText(request, "upper-standard"),
                     .UpperErrorLevel = FieldText(request, "upper-error-level"),
                     .LowerErrorLevel = FieldText(request, "lower-error-level")});
}

// Starting from array() makes an empty table come out as [] rather than null. It also keeps each
// braced pair a two-item list: on a JSON object, push_back would take a pair led by a string as a
// new member.
nlohmann::json RowsJson(const std::vector<TOcPoint>& points) {
  nlohmann::json rows = nlohmann::json::array();
  for (const TOcPoint& point : points) rows.push_back({OcLevelText(point), OcProbabilityText(point)});
  return rows;
}

// One height serves both mark labels, so without it neither gets a size, whatever their widths.
// The legend needs both its width and its height. A text with no size here keeps the default of
// TOcPlotTextSizes.
TOcPlotTextSizes PlotTexts(const nlohmann::json& request) {
  TOcPlotTextSizes texts;
  const double labelHeight = RequestNumber(request, "label-height", 0);
  if (labelHeight > 0)
    texts.MarkLabels = {{RequestNumber(request, "lower-label-width", 0), labelHeight},
                        {RequestNumber(request, "upper-label-width", 0), labelHeight}};
  const double legendWidth = RequestNumber(request, "legend-width", 0);
  const double legendHeight = RequestNumber(request, "legend-height", 0);
  if (legendWidth > 0 && legendHeight > 0) texts.Legend = TPlotSize{legendWidth, legendHeight};
  return texts;
}

}  // namespace

// The result refers to the cache's own vector, which the next call for another plan overwrites, so
// a caller that needs two curves at once must copy. Only one plan is held: a request with plans A
// and B computes both every time, while one that repeats a single plan computes it once.
const std::vector<TOcPoint>& TCurveCache::Points(std::int32_t n, std::int32_t d,
                                                 std::optional<std::int64_t> population) {
  // In hundredths of a percent: 10,000 / 20 gives 500 steps from 0 to 100 %, which is 501 points.
  constexpr std::int32_t kStep = 20;
  if (n_ != n || d_ != d || population_ != population) {
    // The curve is computed before the key is changed, so if this throws, the old key still goes
    // with the old points.
    points_ = OperatingCharacteristic(n, d, kStep, population);
    n_ = n;
    d_ = d;
    population_ = population;
  }
  return points_;
}

// The fields must have been accepted already: std::get throws if ReadPlanCriteria refuses them.
// The standards come from that reading, and the error levels straight from the fields.
TOcPlotLayout OcPlotOf(const std::vector<std::vector<TOcPoint>>& curves, const TPlanFields& fields,
                       double width, double height, const TOcPlotTextSizes& texts) {
  const TCriteriaReading reading = ReadPlanCriteria(fields);
  const auto& criteria = std::get<TPlanCriteria>(reading);
  const TOcPlotMarks marks{.LowerStandard = criteria.LowerStandard,
                           .UpperStandard = criteria.UpperStandard,
                           .UpperErrorLevel = fields.UpperErrorLevel,
                           .LowerErrorLevel = fields.LowerErrorLevel};
  return LayOutOcPlot(curves, marks, width, height, kPagePlotMargins, texts);
}

nlohmann::json AnswerOc(const nlohmann::json& request) {
  const auto reading = ReadOcRequest(request);
  if (const TRequestFault* fault = FaultOf(reading))
    return RequestFaultResult(*fault, RequestLanguage(request));
  const TOcRequest& plan = std::get<TOcTextRequest>(reading).Request;
  const TOcCalculation calculation = std::get<TOcCalculation>(CalculateOperatingCharacteristic(plan));
  // An unlimited population is given as null. The rule is sent in both forms, d and r = d + 1.
  return {{"n", plan.SampleSize},
          {"d", plan.DecisionRule},
          {"r", plan.DecisionRule + 1},
          {"population", plan.PopulationSize ? nlohmann::json(*plan.PopulationSize) : nlohmann::json()},
          {"upperRisk", calculation.Risks->UpperRisk},
          {"lowerRisk", calculation.Risks->LowerRisk},
          {"lower", calculation.Risks->LowerText},
          {"upper", calculation.Risks->UpperText},
          {"rows", RowsJson(calculation.Points)}};
}

// Reads and calculates as AnswerOc does, so the file holds the same points as the table on the
// page.
nlohmann::json AnswerOcCsv(const nlohmann::json& request) {
  const auto reading = ReadOcRequest(request);
  if (const TRequestFault* fault = FaultOf(reading))
    return RequestFaultResult(*fault, RequestLanguage(request));
  const TOcRequest& plan = std::get<TOcTextRequest>(reading).Request;
  return {{"csv", FormatOcCsv(std::get<TOcCalculation>(CalculateOperatingCharacteristic(plan)).Points)}};
}

// A refused plan is left out without a fault, so the lines follow the accepted plans and not the
// places in "plans": with the second of three refused, the second line is the third plan's.
nlohmann::json AnswerOcPlot(const nlohmann::json& request, TCurveCache& curves) {
  std::vector<std::vector<TOcPoint>> points;
  std::optional<TOcTextRequest> first;
  const auto plans = request.find("plans");
  for (const nlohmann::json& plan : plans != request.end() ? *plans : nlohmann::json::array()) {
    const auto reading = ReadOcRequest(plan);
    const auto* accepted = std::get_if<TOcTextRequest>(&reading);
    if (!accepted) continue;
    // The marks come from the first accepted plan, which need not be the first given. It is copied
    // because the reading ends with this pass of the loop.
    if (!first) first = *accepted;
    const TOcRequest& read = accepted->Request;
    // push_back copies the curve, which it must, as the next plan's call overwrites the cache's
    // vector.
    points.push_back(curves.Points(read.SampleSize, read.DecisionRule, read.PopulationSize));
  }
  if (!first) return {{"lines", nlohmann::json::array()}};
  const TPlanFields fields{.LowerStandard = *first->Request.LowerStandard,
                           .UpperStandard = *first->Request.UpperStandard,
                           .UpperErrorLevel = first->UpperErrorLevel,
                           .LowerErrorLevel = first->LowerErrorLevel};
  return PlotLayoutJson(OcPlotOf(points, fields, RequestNumber(request, "width", 0),
                                 RequestNumber(request, "height", 0), PlotTexts(request)));
}

}  // namespace lqas

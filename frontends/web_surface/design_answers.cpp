// SPDX-License-Identifier: MIT
#include "web_surface/design_answers.h"

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "report/design_figures.h"
#include "report/oc_report.h"
#include "requests/design_requests.h"
#include "requests/plan_fields_text.h"
#include "requests/unread_fields.h"
#include "web_surface/design_fields_json.h"
#include "web_surface/fault_json.h"
#include "web_surface/oc_answers.h"
#include "web_surface/plot_json.h"
#include "web_surface/request_text.h"

namespace lqas {
namespace {

// A whole number typed, nothing when left empty; a text no one can read
// goes on as a value the core's check refuses.
std::optional<std::int32_t> TypedWhole(const nlohmann::json& request, std::string_view name) {
  const std::string text = FieldText(request, name);
  if (text.empty()) return std::nullopt;
  return WholeOrUnread(text);
}

std::optional<std::string> TypedText(const nlohmann::json& request, std::string_view name) {
  std::string text = FieldText(request, name);
  if (text.empty()) return std::nullopt;
  return text;
}

// Null, not an empty string, marks a plan without an expected size. Both branches are json because
// the conditional needs one common type.
nlohmann::json ExpectedJson(const std::optional<TExpectedSampleSize>& expected) {
  return expected ? nlohmann::json(ExpectedText(*expected)) : nlohmann::json();
}

// Wraps a bare count of millionths in a point, so that it is worded by the same function as an OC
// curve's probabilities. There is no level to give here, hence the 0.
std::string Millionths(std::int64_t millionths) {
  return OcProbabilityText(TOcPoint{.LevelHundredths = 0, .PAboveMillionths = millionths});
}

nlohmann::json PlanRowJson(const TDesignPlanRow& row, TRiskRule rule) {
  const TLotDesign& lot = row.Plan.Lot;
  // clusters and perCluster turn null together, as both hang on lot.Cluster, while n is filled for
  // either design. The risks must be worded under the same rule that the search was given.
  return {{"clusters", lot.Cluster ? nlohmann::json(lot.Cluster->Clusters) : nlohmann::json()},
          {"perCluster", lot.Cluster ? nlohmann::json(lot.Cluster->PerCluster) : nlohmann::json()},
          {"n", lot.SampleSize},
          {"d", row.Plan.DecisionRule},
          {"upperRisk", RiskText(row.Plan.UpperRisk, rule)},
          {"lowerRisk", RiskText(row.Plan.LowerRisk, rule)},
          {"expectedAtLower", ExpectedJson(row.ExpectedAtLower)},
          {"expectedAtUpper", ExpectedJson(row.ExpectedAtUpper)}};
}

// The curve's request from the page's fields; n and the rules only where
// typed, so that the core says which one is missing.
TDesignCurveRequest CurveRequestOf(const nlohmann::json& request, std::int32_t stepHundredths,
                                   std::optional<std::int64_t> population) {
  // The class count decides which rule fields are read below and whether a summary may be asked
  // for.
  const std::int32_t classes = RequestClasses(request);
  TDesignCurveRequest curve{.Cluster = ClusterFieldsOf(request),
                            .Population = population,
                            .Classes = classes,
                            .LowerStandard = TypedText(request, "lower-standard"),
                            .UpperStandard = TypedText(request, "upper-standard"),
                            .StepHundredths = stepHundredths,
                            .Curtail = CurtailFieldsOf(request),
                            .Summary = classes == 3 && RequestFlag(request, "summary")};
  // With clusters the lot comes from the cluster fields, so a sample-size still in the request is
  // passed over instead of contradicting them.
  if (!curve.Cluster) curve.SampleSize = TypedWhole(request, "sample-size");
  // Only the rules of the chosen class count are read: with 3 classes d-low and d-high are taken
  // and a decision-rule still in the request is ignored, otherwise the reverse.
  if (classes == 3) {
    curve.DLow = TypedWhole(request, "d-low");
    curve.DHigh = TypedWhole(request, "d-high");
  } else {
    curve.DecisionRule = TypedWhole(request, "decision-rule");
  }
  return curve;
}

// The population typed, or the field's fault: a curve shares the Plans
// page's reading of it.
std::variant<std::optional<std::int64_t>, nlohmann::json> PopulationOf(const nlohmann::json& request) {
  // Only the population and its group separator come from the request. The standards and error
  // levels are fixed texts, so faults in the page's own ones are not reported from here; a curve
  // may leave its standards out when the rules are typed.
  TPlanFieldsText text{.LowerStandard = "1",
                       .UpperStandard = "2",
                       .UpperErrorLevel = "10",
                       .LowerErrorLevel = "10",
                       .Population = FieldText(request, "population"),
                       .GroupSeparator = FieldText(request, "group-separator")};
  const TPlanFieldsReading reading = ReadPlanFieldsText(text);
  if (!reading.Faults.empty()) return FaultsResult(reading.Faults, RequestLanguage(request));
  return reading.Population;
}

// The curve, or the result that refuses it.
using TCurveAnswer = std::variant<TDesignCurveCalculation, nlohmann::json>;

// Works in two stages: a refused population ends the call before the curve is calculated, then a
// fault from the calculation is turned into the same kind of JSON result. Callers tell success
// from refusal by the alternative the variant holds.
TCurveAnswer CurveOf(const nlohmann::json& request, std::int32_t stepHundredths) {
  auto population = PopulationOf(request);
  if (auto* refused = std::get_if<nlohmann::json>(&population)) return std::move(*refused);
  auto result = CalculateDesignCurve(
      CurveRequestOf(request, stepHundredths, std::get<std::optional<std::int64_t>>(population)));
  if (const TRequestFault* fault = FaultOf(result))
    return RequestFaultResult(*fault, RequestLanguage(request));
  return std::move(std::get<TDesignCurveCalculation>(result));
}

nlohmann::json CurveRowJson(const TDesignCurvePoint& point, std::int32_t classes) {
  // The braces make row an array with the level as its one element. With parentheses it would be a
  // plain string, and the insert and push_back below would throw.
  nlohmann::json row{OcLevelText(TOcPoint{.LevelHundredths = point.LevelHundredths, .PAboveMillionths = 0})};
  if (classes == 3)
    row.insert(row.end(), {Millionths(point.LowMillionths), Millionths(point.ModerateMillionths),
                           Millionths(point.HighMillionths)});
  else
    row.push_back(Millionths(point.PAboveMillionths));
  // Comes after the probabilities, so its index depends on the classes: 2 with two classes, 4 with
  // three.
  if (point.Expected) row.push_back(ExpectedText(*point.Expected));
  return row;
}

nlohmann::json SummaryJson(const TThreeClassSummary& summary) {
  return {{"low", Millionths(summary.LowCorrect)},
          {"moderate", Millionths(summary.ModerateCorrect)},
          {"high", Millionths(summary.HighCorrect)},
          {"overall", Millionths(summary.Overall)},
          {"gross", Millionths(summary.GrossMisclassification)},
          {"lowLevels", summary.LowLevels},
          {"moderateLevels", summary.ModerateLevels},
          {"highLevels", summary.HighLevels}};
}

// The curves a plot draws: P(above), or P(low), P(moderate), P(high).
std::vector<std::vector<TOcPoint>> PlotCurves(const TDesignCurveCalculation& curve) {
  const std::size_t count = curve.Request.Classes == 3 ? 3 : 1;
  std::vector<std::vector<TOcPoint>> curves(count);
  for (const TDesignCurvePoint& point : curve.Points) {
    // The second and third figures are set for two classes as well but not copied, since count is
    // then 1. In a drawn point PAboveMillionths carries the probability of that curve's class: in
    // curves[1] it is P(moderate).
    const std::int64_t figures[] = {curve.Request.Classes == 3 ? point.LowMillionths : point.PAboveMillionths,
                                    point.ModerateMillionths, point.HighMillionths};
    for (std::size_t k = 0; k < count; ++k)
      curves[k].push_back({.LevelHundredths = point.LevelHundredths, .PAboveMillionths = figures[k]});
  }
  return curves;
}

}  // namespace

// Stops at the first stage that refuses: faults of the plan fields go out together as a list, and
// only fields read without a fault reach the search, which can refuse with a fault of its own.
nlohmann::json AnswerDesignPlans(const nlohmann::json& request) {
  const std::string language = RequestLanguage(request);
  // Named: the reading's standards are views of it.
  const TPlanFieldsText text = PlanFieldsText(request);
  const TPlanFieldsReading reading = ReadPlanFieldsText(text);
  if (!reading.Faults.empty()) return FaultsResult(reading.Faults, language);
  const TRiskRule rule = RiskRuleOf(request);
  const auto result = CalculateDesignPlans({.Standards = reading.Fields,
                                            .Cluster = ClusterFieldsOf(request),
                                            .Population = reading.Population,
                                            .Rule = rule,
                                            .FirstOnly = RequestFlag(request, "first"),
                                            .Curtail = CurtailFieldsOf(request)});
  if (const TRequestFault* fault = FaultOf(result)) return RequestFaultResult(*fault, language);
  const auto& calculation = std::get<TDesignPlanCalculation>(result);
  // Made an array up front, so that a search without rows gives [] and not null.
  nlohmann::json rows = nlohmann::json::array();
  for (const TDesignPlanRow& row : calculation.Rows) rows.push_back(PlanRowJson(row, rule));
  return {{"rows", std::move(rows)}, {"report", calculation.Report}, {"csv", calculation.Csv}};
}

nlohmann::json AnswerDesignCurve(const nlohmann::json& request) {
  const TCurveAnswer answer = CurveOf(request, HundredthsOrUnread(FieldText(request, "step")));
  if (const auto* refused = std::get_if<nlohmann::json>(&answer)) return *refused;
  const auto& curve = std::get<TDesignCurveCalculation>(answer);
  nlohmann::json rows = nlohmann::json::array();
  for (const TDesignCurvePoint& point : curve.Points)
    rows.push_back(CurveRowJson(point, curve.Request.Classes));
  return {{"classes", curve.Request.Classes},
          {"n", curve.Lot.SampleSize},
          {"dLow", curve.DLow},
          {"dHigh", curve.DHigh},
          {"rows", std::move(rows)},
          {"summary", curve.Summary ? SummaryJson(*curve.Summary) : nlohmann::json()},
          {"report", curve.Report},
          {"csv", curve.Csv}};
}

nlohmann::json AnswerDesignCurvePlot(const nlohmann::json& request) {
  nlohmann::json plain = request;
  // The plot draws the classes alone: no E[N], no summary to work out.
  plain.erase("curtail");
  plain.erase("summary");
  // In hundredths of a percent: 20 is 0.2 %, whatever step the request names.
  constexpr std::int32_t kPlotStep = 20;
  const TCurveAnswer answer = CurveOf(plain, kPlotStep);
  // The fault itself is dropped here: a refused curve gives the page a plot without lines, not an
  // error.
  if (std::holds_alternative<nlohmann::json>(answer)) return {{"lines", nlohmann::json::array()}};
  const auto& curve = std::get<TDesignCurveCalculation>(answer);
  // Kept in a variable because reading.Fields holds views of it and is still used in the last
  // return.
  const TPlanFieldsText text = PlanFieldsText(request);
  const TPlanFieldsReading reading = ReadPlanFieldsText(text);
  const double width = RequestNumber(request, "width", 0), height = RequestNumber(request, "height", 0);
  // Without standards (the rules typed) there is nothing to mark.
  if (!reading.Faults.empty())
    return PlotLayoutJson(LayOutOcPlot(PlotCurves(curve), {}, width, height, kPagePlotMargins));
  // Reached only when the plan fields were read without a fault, since the marks are placed from
  // them. An unreadable error level therefore also leads to the unmarked plot above.
  return PlotLayoutJson(OcPlotOf(PlotCurves(curve), reading.Fields, width, height, {}));
}

}  // namespace lqas

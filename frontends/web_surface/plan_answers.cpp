// SPDX-License-Identifier: MIT
#include "web_surface/plan_answers.h"

#include <nlohmann/json.hpp>

#include "report/plan_csv.h"
#include "requests/oc_calculation.h"
#include "requests/plan_calculation.h"
#include "requests/plan_fields_text.h"
#include "web_surface/fault_json.h"
#include "web_surface/plot_json.h"
#include "web_surface/request_text.h"

namespace lqas {
namespace {

// The plans of the fields as typed, with the levels and the population
// read; Refused holds the result instead when there are none.
struct TPlansOf {
  // Null means the plans were made, so callers test this before they use the other members.
  nlohmann::json Refused{};
  std::int32_t UpperErrorLevel = 0, LowerErrorLevel = 0;
  std::optional<std::int64_t> Population{};
  TSamplingPlans Plans{};
};

// Faults come in two stages: those of the fields, all together, and only when there are none, the
// single fault of the calculation.
TPlansOf PlansOf(const nlohmann::json& request) {
  const std::string language = RequestLanguage(request);
  // Named: the reading's standards are views of it.
  const TPlanFieldsText text = PlanFieldsText(request);
  const TPlanFieldsReading reading = ReadPlanFieldsText(text);
  if (!reading.Faults.empty()) return {.Refused = FaultsResult(reading.Faults, language)};
  TPlanCalculationResult calculation = CalculatePlansWithoutReport(reading.Fields, reading.Population);
  if (const TRequestFault* fault = FaultOf(calculation))
    return {.Refused = RequestFaultResult(*fault, language)};
  // The plans are moved out of the calculation, and the levels and the population are copied, so
  // the result does not depend on the text read above.
  return {.UpperErrorLevel = reading.Fields.UpperErrorLevel,
          .LowerErrorLevel = reading.Fields.LowerErrorLevel,
          .Population = reading.Population,
          .Plans = std::move(std::get<TPlanCalculation>(calculation).Plans)};
}

nlohmann::json PopulationJson(const std::optional<std::int64_t>& population) {
  return population ? nlohmann::json(*population) : nlohmann::json();
}

}  // namespace

// The plans go into rows as plain numbers, outside the JSON: plan i starts at rows[4 * i], so a
// count of 3 means 12 numbers.
nlohmann::json AnswerPlans(const nlohmann::json& request, std::vector<std::int32_t>& rows) {
  // Cleared before anything can be refused, so that a refused request does not leave the rows of
  // an earlier one.
  rows.clear();
  const TPlansOf plans = PlansOf(request);
  if (!plans.Refused.is_null()) return plans.Refused;
  for (const TSamplingPlan& plan : plans.Plans)
    rows.insert(rows.end(), {plan.SampleSize, plan.DecisionRule, static_cast<std::int32_t>(plan.UpperRisk),
                             static_cast<std::int32_t>(plan.LowerRisk)});
  return {{"count", plans.Plans.size()},
          {"upper-error-level", plans.UpperErrorLevel},
          {"lower-error-level", plans.LowerErrorLevel},
          {"population", PopulationJson(plans.Population)}};
}

// Calculates from the request's own fields, so it needs no earlier "plans" request and does not
// use its rows.
nlohmann::json AnswerPlansCsv(const nlohmann::json& request) {
  const TPlansOf plans = PlansOf(request);
  if (!plans.Refused.is_null()) return plans.Refused;
  return {{"csv", FormatPlanCsv(plans.Plans)}};
}

// The fields are checked first, then the plan against them, and only then is the curve fetched and
// laid out.
nlohmann::json AnswerCurve(const nlohmann::json& request, TCurveCache& curves) {
  const std::string language = RequestLanguage(request);
  const TPlanFieldsText text = PlanFieldsText(request);
  const TPlanFieldsReading reading = ReadPlanFieldsText(text);
  if (!reading.Faults.empty()) return FaultsResult(reading.Faults, language);
  // The cast drops any fraction, so 19.7 is read as 19. A missing number becomes 0 and goes to the
  // calculation like any other, whose fault, if it gives one, is the answer.
  const auto n = static_cast<std::int32_t>(RequestNumber(request, "sample-size", 0));
  const auto d = static_cast<std::int32_t>(RequestNumber(request, "decision-rule", 0));
  // The risks alone: a step of 100 % leaves two levels to compute.
  const TOcCalculationResult calculation =
      CalculateOperatingCharacteristic({.SampleSize = n,
                                        .DecisionRule = d,
                                        .StepHundredths = 10'000,
                                        .PopulationSize = reading.Population,
                                        .LowerStandard = text.LowerStandard,
                                        .UpperStandard = text.UpperStandard});
  // This has to come before the cache is asked, since Points returns a curve and has no way to
  // report a fault.
  if (const TRequestFault* fault = FaultOf(calculation)) return RequestFaultResult(*fault, language);
  const TOcPlanRisks& risks = *std::get<TOcCalculation>(calculation).Risks;
  // Stays valid to the end of this method, as nothing below asks the cache for another plan.
  const std::vector<TOcPoint>& points = curves.Points(n, d, reading.Population);
  // The text sizes are left at their defaults, unlike in AnswerOcPlot, which passes those the page
  // measured.
  nlohmann::json answer = PlotLayoutJson(OcPlotOf(
      {points}, reading.Fields, RequestNumber(request, "width", 0), RequestNumber(request, "height", 0), {}));
  // The layout holds the curve in rounded pixels, so the values themselves are added as whole
  // numbers: a level of 25 % with a probability of 0.5 is [2500, 500000].
  nlohmann::json exact = nlohmann::json::array();
  for (const TOcPoint& point : points) exact.push_back({point.LevelHundredths, point.PAboveMillionths});
  answer["points"] = std::move(exact);
  answer["upperRisk"] = risks.UpperRisk;
  answer["lowerRisk"] = risks.LowerRisk;
  return answer;
}

}  // namespace lqas

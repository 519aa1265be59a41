// SPDX-License-Identifier: MIT
#include "web_surface/rule_answers.h"

#include <nlohmann/json.hpp>
#include <tuple>
#include <variant>

#include "report/rule_report.h"
#include "requests/rule_grid_text.h"
#include "web_surface/fault_json.h"
#include "web_surface/request_text.h"

namespace lqas {
namespace {

TRequestResult<TRuleTableRequest> ReadGridRequest(const nlohmann::json& request) {
  return ReadRuleGridText({.FirstSampleSize = FieldText(request, "first-sample-size"),
                           .LastSampleSize = FieldText(request, "last-sample-size"),
                           .FirstTarget = FieldText(request, "first-target"),
                           .LastTarget = FieldText(request, "last-target"),
                           .TargetStep = FieldText(request, "target-step"),
                           .Gap = FieldText(request, "gap"),
                           .UpperErrorLevel = FieldText(request, "upper-error-level"),
                           .LowerErrorLevel = FieldText(request, "lower-error-level"),
                           .Population = FieldText(request, "population"),
                           .GroupSeparator = FieldText(request, "group-separator"),
                           .Convention = RequestConvention(request)});
}

bool SameGrid(const TRuleTableRequest& a, const TRuleTableRequest& b) {
  const auto fields = [](const TRuleTableRequest& r) {
    return std::tie(r.FirstSampleSize, r.LastSampleSize, r.FirstTarget, r.LastTarget, r.TargetStep, r.Gap,
                    r.UpperErrorLevel, r.LowerErrorLevel, r.PopulationSize, r.Convention);
  };
  return fields(a) == fields(b);
}

}  // namespace

void TRuleAnswers::Make(const TRuleTableRequest& request) {
  if (last_ && SameGrid(*last_, request)) return;
  cells_ = DecisionRuleTable(request);
  last_ = request;
  cell_data_.clear();
  for (const TRuleCell& cell : cells_)
    cell_data_.insert(cell_data_.end(),
                      {cell.DecisionRule.value_or(-1), static_cast<std::int32_t>(cell.UpperRisk),
                       static_cast<std::int32_t>(cell.LowerRisk), cell.Within ? 1 : 0});
}

nlohmann::json TRuleAnswers::Grid(const nlohmann::json& request) {
  const auto reading = ReadGridRequest(request);
  if (const TRequestFault* fault = FaultOf(reading))
    return RequestFaultResult(*fault, RequestLanguage(request));
  const TRuleTableRequest& grid = std::get<TRuleTableRequest>(reading);
  Make(grid);
  const auto columns =
      cells_.size() / static_cast<std::size_t>(grid.LastSampleSize - grid.FirstSampleSize + 1);
  nlohmann::json targets = nlohmann::json::array(), lowers = nlohmann::json::array();
  for (std::size_t i = 0; i < columns; ++i) {
    targets.push_back(PercentFromHundredths(cells_[i].Target));
    lowers.push_back(PercentFromHundredths(cells_[i].Lower));
  }
  return {{"sizes", {grid.FirstSampleSize, grid.LastSampleSize}},
          {"targets", std::move(targets)},
          {"lowers", std::move(lowers)},
          {"population", grid.PopulationSize ? nlohmann::json(*grid.PopulationSize) : nlohmann::json()},
          {"levels", {grid.UpperErrorLevel, grid.LowerErrorLevel}}};
}

nlohmann::json TRuleAnswers::Check(const nlohmann::json& request) {
  const auto reading = ReadGridRequest(request);
  if (const TRequestFault* fault = FaultOf(reading))
    return RequestFaultResult(*fault, RequestLanguage(request));
  return nlohmann::json::object();
}

nlohmann::json TRuleAnswers::Csv(const nlohmann::json& request) {
  const auto reading = ReadGridRequest(request);
  if (const TRequestFault* fault = FaultOf(reading))
    return RequestFaultResult(*fault, RequestLanguage(request));
  Make(std::get<TRuleTableRequest>(reading));
  return {{"csv", FormatRuleCsv(cells_)}};
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "web_surface/rule_answers.h"

#include <nlohmann/json.hpp>
#include <tuple>
#include <variant>

#include "report/design_rule_report.h"
#include "report/rule_report.h"
#include "requests/design_rule_grid.h"
#include "requests/rule_grid_text.h"
#include "web_surface/design_fields_json.h"
#include "web_surface/fault_json.h"
#include "web_surface/request_text.h"

namespace lqas {
namespace {

// The one reader of the grid's fields for the simple and the design requests alike, so that they
// accept and refuse the same texts. It passes the texts on unparsed; turning them into numbers or
// a fault is left to ReadRuleGridText.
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

// Decides whether Make may keep its cells. A request field that changes the cells has to be in
// this tie, or a changed request would be answered with the previous grid.
bool SameGrid(const TRuleTableRequest& a, const TRuleTableRequest& b) {
  const auto fields = [](const TRuleTableRequest& r) {
    return std::tie(r.FirstSampleSize, r.LastSampleSize, r.FirstTarget, r.LastTarget, r.TargetStep, r.Gap,
                    r.UpperErrorLevel, r.LowerErrorLevel, r.PopulationSize, r.Convention);
  };
  return fields(a) == fields(b);
}

// The design's grid of the fields read, or its first fault.
TRequestResult<TDesignRuleTableRequest> ReadDesignGrid(const nlohmann::json& request) {
  // The simple grid is read first, so its fault is the one reported even when the design's own
  // fields are wrong too.
  const auto reading = ReadGridRequest(request);
  if (const TRequestFault* fault = FaultOf(reading)) return *fault;
  return ReadDesignRuleGrid(std::get<TRuleTableRequest>(reading), ClusterFieldsOf(request),
                            RiskRuleOf(request));
}

nlohmann::json DesignCellJson(const TDesignRuleCell& cell, TRiskRule rule) {
  const TDesignRuleChoice& choice = cell.Choice;
  // A cell with no rule becomes JSON null rather than being left out, which keeps the cells after
  // it under their own targets.
  if (!choice.DecisionRule) return nullptr;
  return {{"d", *choice.DecisionRule},
          {"upperRisk", DesignRiskText(choice.UpperRisk, rule)},
          {"lowerRisk", DesignRiskText(choice.LowerRisk, rule)},
          {"within", choice.Within}};
}

nlohmann::json DesignGridJson(const TDesignRuleTableRequest& request,
                              const std::vector<TDesignRuleCell>& cells, std::string csv) {
  // The cells are taken lot by lot, the same number of columns in each. With 3 lots and 12 cells
  // there are 4 columns, and column 1 of lot 2 is cell 2 * 4 + 1 = 9.
  const std::size_t lots = DesignRuleLots(request).size();
  // Without lots the column count is 0, which avoids a division by zero and leaves the lists
  // empty.
  const std::size_t columns = lots == 0 ? 0 : cells.size() / lots;
  nlohmann::json targets = nlohmann::json::array(), lowers = nlohmann::json::array();
  // The first lot's cells supply the headings, since each lot repeats the same targets and lower
  // standards.
  for (std::size_t i = 0; i < columns; ++i) {
    targets.push_back(PercentFromHundredths(cells[i].Target));
    lowers.push_back(PercentFromHundredths(cells[i].Lower));
  }
  nlohmann::json rows = nlohmann::json::array();
  for (std::size_t lot = 0; lot < lots; ++lot) {
    const TLotDesign& design = cells[lot * columns].Lot;
    nlohmann::json row = nlohmann::json::array();
    for (std::size_t i = 0; i < columns; ++i)
      row.push_back(DesignCellJson(cells[lot * columns + i], request.Rule));
    // With clusters the row is headed by their number and "n" is still the whole sample: 5
    // clusters of 10 give head 5 and n 50. Without clusters both are the sample size.
    rows.push_back({{"head", design.Cluster ? design.Cluster->Clusters : design.SampleSize},
                    {"n", design.SampleSize},
                    {"cells", std::move(row)}});
  }
  return {{"heading", request.Cluster ? "k" : "n"},
          {"perCluster", request.Cluster ? nlohmann::json(request.Cluster->PerCluster) : nlohmann::json()},
          {"targets", std::move(targets)},
          {"lowers", std::move(lowers)},
          {"rows", std::move(rows)},
          {"csv", std::move(csv)}};
}

}  // namespace

// Can refuse at two stages, when the fields are read and when the grid is calculated. Unlike
// TRuleAnswers it keeps nothing between requests, so each call calculates its grid again.
nlohmann::json AnswerDesignRules(const nlohmann::json& request) {
  const std::string language = RequestLanguage(request);
  const auto read = ReadDesignGrid(request);
  if (const TRequestFault* fault = FaultOf(read)) return RequestFaultResult(*fault, language);
  const TDesignRuleTableRequest& grid = std::get<TDesignRuleTableRequest>(read);
  auto cells = CalculateDesignRuleGrid(grid);
  if (const TRequestFault* fault = FaultOf(cells)) return RequestFaultResult(*fault, language);
  // A reference into cells, which must therefore outlive both the CSV and the JSON made below. For
  // a simple grid the CSV comes from a separate DecisionRuleTable run, while the JSON still shows
  // these cells.
  const auto& rules = std::get<std::vector<TDesignRuleCell>>(cells);
  // Without clusters under today's rule the bytes are the simple grid's.
  std::string csv =
      NeedsDesignRules(grid) ? FormatDesignRuleCsv(grid, rules) : FormatRuleCsv(DecisionRuleTable(grid.Grid));
  return DesignGridJson(grid, rules, std::move(csv));
}

// Keeps last_, cells_ and cell_data_ in step: all three describe the same grid when it returns.
// Grid and Csv both go through here, so a CSV asked for after its grid is written from the cells
// already made.
void TRuleAnswers::Make(const TRuleTableRequest& request) {
  if (last_ && SameGrid(*last_, request)) return;
  // Calculated before last_ is replaced, so that an exception here leaves the old grid together
  // with its own request.
  cells_ = DecisionRuleTable(request);
  last_ = request;
  // Emptied and refilled in place, so a pointer into the data of Cells() may not be kept across a
  // request that makes another grid.
  cell_data_.clear();
  // A cell with rule 40, risks 7 and 4, and within its levels becomes 40, 7, 4, 1. One without a
  // rule starts with -1 and still takes four places, so cell i begins at 4 * i.
  for (const TRuleCell& cell : cells_)
    cell_data_.insert(cell_data_.end(),
                      {cell.DecisionRule.value_or(-1), static_cast<std::int32_t>(cell.UpperRisk),
                       static_cast<std::int32_t>(cell.LowerRisk), cell.Within ? 1 : 0});
}

// A refused request returns before Make, so Cells() then still holds the last grid made, not an
// empty one.
nlohmann::json TRuleAnswers::Grid(const nlohmann::json& request) {
  const auto reading = ReadGridRequest(request);
  if (const TRequestFault* fault = FaultOf(reading))
    return RequestFaultResult(*fault, RequestLanguage(request));
  const TRuleTableRequest& grid = std::get<TRuleTableRequest>(reading);
  Make(grid);
  // Both end sizes are included, hence the 1: sizes 10 to 12 are 3 rows, and 30 cells make 10
  // columns. The reading has to give a last size no smaller than the first.
  const auto columns =
      cells_.size() / static_cast<std::size_t>(grid.LastSampleSize - grid.FirstSampleSize + 1);
  nlohmann::json targets = nlohmann::json::array(), lowers = nlohmann::json::array();
  // The first row is enough for the headings, as the targets are the same for every sample size.
  for (std::size_t i = 0; i < columns; ++i) {
    targets.push_back(PercentFromHundredths(cells_[i].Target));
    lowers.push_back(PercentFromHundredths(cells_[i].Lower));
  }
  // Each pair that starts with a text becomes a member of the object, while the pairs of numbers
  // in "sizes" and "levels" become arrays.
  return {{"sizes", {grid.FirstSampleSize, grid.LastSampleSize}},
          {"targets", std::move(targets)},
          {"lowers", std::move(lowers)},
          {"population", grid.PopulationSize ? nlohmann::json(*grid.PopulationSize) : nlohmann::json()},
          {"levels", {grid.UpperErrorLevel, grid.LowerErrorLevel}}};
}

// Static, and never calls Make, so the kept grid and Cells() stay as they were even when the
// fields describe another grid.
nlohmann::json TRuleAnswers::Check(const nlohmann::json& request) {
  const auto reading = ReadGridRequest(request);
  if (const TRequestFault* fault = FaultOf(reading))
    return RequestFaultResult(*fault, RequestLanguage(request));
  return nlohmann::json::object();
}

// Fields that differ from the last grid's make a new grid here, and that replaces what Cells()
// returns as well.
nlohmann::json TRuleAnswers::Csv(const nlohmann::json& request) {
  const auto reading = ReadGridRequest(request);
  if (const TRequestFault* fault = FaultOf(reading))
    return RequestFaultResult(*fault, RequestLanguage(request));
  Make(std::get<TRuleTableRequest>(reading));
  return {{"csv", FormatRuleCsv(cells_)}};
}

}  // namespace lqas

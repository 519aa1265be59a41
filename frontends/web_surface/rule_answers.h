// SPDX-License-Identifier: MIT
#pragma once

// The Rules page's requests: a decision-rule grid from its fields as
// typed ("first-sample-size", "last-sample-size", "first-target",
// "last-target", "target-step", "gap", the error levels, the population,
// "convention").

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "calc/decision_rules.h"

namespace lqas {

// "design-rules": the same fields with the design's (design_fields_json.h;
// "clusters" the rows' k, "K" or "A-B"): {"heading":"k" or "n",
// "perCluster":m or null,"targets":[…],"lowers":[…],"rows":[{"head":5,
// "n":50,"cells":[{"d":40,"upperRisk":"7","lowerRisk":"4","within":true}
// or null for none,…]},…],"csv":…} with the CSV of `lqas rules`; or the
// first fault.
nlohmann::json AnswerDesignRules(const nlohmann::json& request);

// Keeps the last grid made: a keystroke that reads as the same grid ("30"
// to "30.") costs nothing, where the largest grid takes a second or more.
class TRuleAnswers {
 public:
  // "rules": {"sizes":[first,last],"targets":["10",…],"lowers":["0",…],
  // "population":N or null,"levels":[upper,lower]}, the cells then in
  // Cells(); or the first fault.
  nlohmann::json Grid(const nlohmann::json& request);

  // "rules-check": the fields read and checked without making the grid,
  // so that a page that makes it elsewhere marks a refused field at once:
  // {} or the first fault.
  static nlohmann::json Check(const nlohmann::json& request);

  // "rules-csv": {"csv":…} as `lqas rules --format=csv` writes the grid.
  nlohmann::json Csv(const nlohmann::json& request);

  // Four numbers a cell, by n then target: d (-1 for none), the upper and
  // the lower risk, and 1 when both are within the levels. One typed
  // array instead of thousands of JSON objects.
  const std::vector<std::int32_t>& Cells() const { return cell_data_; }

 private:
  void Make(const TRuleTableRequest& request);

  std::optional<TRuleTableRequest> last_;
  std::vector<TRuleCell> cells_;
  std::vector<std::int32_t> cell_data_;
};

}  // namespace lqas

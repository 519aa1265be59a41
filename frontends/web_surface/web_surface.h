// SPDX-License-Identifier: MIT
#pragma once

// The page's one way into the core: Respond takes a request
// {"kind":"plans",…fields as typed…} and gives its result, the figures
// and never a report's text, or {"faults":[…]}, {"fileFault":…},
// {"readFailure":…}. What the page reads as a whole (a survey table, the
// records' three files) is copied into a buffer first and read once; two
// results too large for JSON at each key, the plans and the rule grid's
// cells, are typed arrays beside the result.

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "web_surface/oc_answers.h"
#include "web_surface/records_answers.h"
#include "web_surface/rule_answers.h"

namespace lqas {

class TWebSurface {
 public:
  TWebSurface();

  // An unknown kind gives {"faults":[]} with no field to mark.
  nlohmann::json Respond(const nlohmann::json& request);
  std::string Respond(std::string_view request);

  // Room for the first size bytes of a file ("survey", "records", "areas"
  // or "indicators"), at most one beyond what the core reads of it, for a
  // "read" request to read; nullptr for an unknown file.
  char* FileBuffer(std::string_view file, std::size_t size);
  std::size_t FileBufferSize(std::string_view file) const;

  // The last "plans" request's plans, four numbers each: n, d, the upper
  // and the lower risk.
  const std::vector<std::int32_t>& PlanRows() const { return plan_rows_; }
  // The last "rules" request's cells (see TRuleAnswers).
  const std::vector<std::int32_t>& RuleCells() const { return rules_.Cells(); }

  // The share done of a long read, as it goes; empty for none.
  void OnProgress(std::function<void(double)> report) { files_.OnProgress(std::move(report)); }

 private:
  std::vector<std::int32_t> plan_rows_;
  TCurveCache curves_;
  TRuleAnswers rules_;
  TSurveyFiles files_;
};

}  // namespace lqas

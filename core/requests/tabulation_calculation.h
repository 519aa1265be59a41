// SPDX-License-Identifier: MIT
#pragma once

// The LQAS tabulation from field records, an indicators file and
// optionally an areas file: two classes by the rule of `lqas classify`,
// or three against two thresholds, and each indicator's overall coverage
// over the areas with n ≥ 1.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/decision_rules.h"
#include "calc/tabulation.h"
#include "input/input_fault.h"
#include "input/records_counting.h"
#include "requests/request_result.h"

namespace lqas {

struct TTabulationRequest {
  std::string_view Records{}, Indicators{};  // the two files' text
  std::optional<std::string_view> Areas{};   // the areas file, when there is one
  std::string_view AreaColumn{};
  std::int32_t UpperErrorLevel = kDefaultErrorLevel, LowerErrorLevel = kDefaultErrorLevel;
  TRuleConvention Convention = TRuleConvention::Balanced;
  // Set from another thread to stop the count early: the result is then a
  // fault on the line reached, for the caller that set it to discard.
  const std::atomic<bool>* Cancelled = nullptr;
  // Given the share of the records counted every few thousand records, so
  // that a long count can show how far it is.
  std::function<void(double)> OnProgress{};
};

// Error levels out of range are the request's fault; anything in the files
// names the file, line and column.
using TTabulationResult = TRequestResult<TTabulation>;

TTabulationResult Tabulate(const TTabulationRequest& request);

}  // namespace lqas

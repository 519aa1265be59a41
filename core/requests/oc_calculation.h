// SPDX-License-Identifier: MIT
#pragma once

// The operating characteristic of one plan, with its two risks when the
// standards are given, from the inputs as typed.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/operating_characteristic.h"
#include "input/plan_criteria_reader.h"
#include "requests/request_result.h"

namespace lqas {

struct TOcRequest {
  std::int32_t SampleSize = 0;    // n, 1 … 99
  std::int32_t DecisionRule = 0;  // d, 0 … n
  std::int32_t StepHundredths = 100;
  std::optional<std::int64_t> PopulationSize{};  // n … 10,000,000
  // Both or neither; read and checked as the window reads them.
  std::optional<std::string> LowerStandard{}, UpperStandard{};
};

struct TOcCalculation {
  TOcRequest Request;
  std::vector<TOcPoint> Points{};
  std::optional<TOcPlanRisks> Risks{};
};

using TOcCalculationResult = TRequestResult<TOcCalculation>;

// Refuses what CheckOcRequest refuses, with its fault, an overflowing
// standard among them.
TOcCalculationResult CalculateOperatingCharacteristic(const TOcRequest& request);

}  // namespace lqas

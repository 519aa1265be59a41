// SPDX-License-Identifier: MIT
#pragma once

// The operating characteristic as a readable table and as CSV, both with
// LF line ends. Levels are written in percent with two decimals and
// probabilities with six, from exact integers, so no digit depends on a
// platform's printf.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/operating_characteristic.h"

namespace lqas {

struct TOcHeading {
  std::int32_t SampleSize = 0, DecisionRule = 0;
  std::optional<std::int64_t> PopulationSize{};
  std::optional<TOcPlanRisks> Risks{};  // when the standards were given
};

std::string FormatOcTable(const TOcHeading& heading, const std::vector<TOcPoint>& points);

// "level,p_above", then one row per level.
std::string FormatOcCsv(const std::vector<TOcPoint>& points);

}  // namespace lqas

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

// A row's two figures as the table writes them: "6.30%" and "0.123456".
std::string OcLevelText(const TOcPoint& point);
std::string OcProbabilityText(const TOcPoint& point);

// "level,p_above", then one row per level.
std::string FormatOcCsv(const std::vector<TOcPoint>& points);

// Several plans' curves at the same levels side by side: "level", then a
// column per plan named "n19_d12", or "n19_d12_N1000" for an area of known
// size.
std::string FormatOcCurvesCsv(const std::vector<TOcHeading>& plans,
                              const std::vector<std::vector<TOcPoint>>& curves);

// The plans drawn with their risks, a row each:
// "n,d,r,population,upper_risk,lower_risk", population empty for an
// infinite one and the risks empty where no standards were given.
std::string FormatOcPlansCsv(const std::vector<TOcHeading>& plans);

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// A decision-rule table as a grid to read (rows n, columns targets) and as
// CSV, both with LF line ends.

#include <string>
#include <vector>

#include "calc/decision_rules.h"

namespace lqas {

std::string FormatRuleTable(const TRuleTableRequest& request, const std::vector<TRuleCell>& cells);

// "n,target,lower,d,r,upper_risk,lower_risk,within", a row per cell.
std::string FormatRuleCsv(const std::vector<TRuleCell>& cells);

// Hundredths of a percent as the shortest decimal: 1000 → "10", 1250 → "12.5".
std::string PercentFromHundredths(std::int32_t hundredths);

}  // namespace lqas

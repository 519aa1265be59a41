// SPDX-License-Identifier: MIT
#pragma once

// A decision-rule table as a grid to read (rows n, columns targets) and as
// CSV, both with LF line ends.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/decision_rules.h"

namespace lqas {

std::string FormatRuleTable(const TRuleTableRequest& request, const std::vector<TRuleCell>& cells);

// "n,target,lower,d,r,upper_risk,lower_risk,within", a row per cell.
std::string FormatRuleCsv(const std::vector<TRuleCell>& cells);

// What the grids of rules under every design share: a cell's width, its
// text ("3/4 ", "3/4*", "- "), the heading with the rows and the sampling
// named by the caller, and the population's sentence.
inline constexpr std::size_t kRuleCellWidth = 8;
std::string PaddedLeft(const std::string& text, std::size_t width);
std::string RuleCellText(std::optional<std::int32_t> decisionRule, bool within);
// "sample sizes 12-30", or "the sample size 19" for one.
std::string SampleSizesText(std::int32_t first, std::int32_t last, const std::string& many,
                            const std::string& one);
void AppendRuleGridHeading(std::string& out, const TRuleTableRequest& request, const std::string& rows,
                           const std::string& sampling);
std::string PopulationText(std::optional<std::int64_t> population);

// Hundredths of a percent as the shortest decimal: 1000 → "10", 1250 → "12.5".
std::string PercentFromHundredths(std::int32_t hundredths);

}  // namespace lqas

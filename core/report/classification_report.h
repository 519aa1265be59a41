// SPDX-License-Identifier: MIT
#pragma once

// A classified survey as a table to read and as CSV, LF line ends; the
// overall coverage in percent with two decimals.

#include <string>
#include <vector>

#include "calc/area_classification.h"

namespace lqas {

struct TClassificationRow {
  std::string Area;
  std::int64_t SampleSize = 0, Positives = 0;
  std::optional<std::int64_t> PopulationSize{};
  TAreaDecision Decision;
};

std::string FormatClassificationTable(const std::vector<TClassificationRow>& rows,
                                      const TOverallCoverage& overall);

// Only the counts and the overall coverage that end the table above.
std::string FormatOverallSummary(const std::vector<TClassificationRow>& rows,
                                 const TOverallCoverage& overall);

// "area,n,positives,population,d,r,upper_risk,lower_risk,class".
std::string FormatClassificationCsv(const std::vector<TClassificationRow>& rows);

// "areas,above,below,coverage,ci_low,ci_high", the interval empty when it
// is undefined.
std::string FormatOverallCsv(const std::vector<TClassificationRow>& rows, const TOverallCoverage& overall);

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// A classified survey as a table to read and as CSV, LF line ends; the
// overall coverage in percent with two decimals. In CSV the areas' names
// are text cells for the reader given (CsvTextField).

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/area_classification.h"
#include "report/report_fields.h"

namespace lqas {

struct TClassificationRow {
  std::string_view Area;  // the name as read, held by the caller
  std::int64_t SampleSize = 0, Positives = 0;
  std::optional<std::int64_t> PopulationSize{};
  TAreaDecision Decision;
};

// The rows one at a time, so that a table of any length is written as it
// is formatted, without a second copy of it.
struct TClassificationRowSource {
  std::size_t Count = 0;
  std::function<TClassificationRow(std::size_t)> At;
};

// Each writes as it goes; a stream that fails stops taking text, and the
// caller checks it once.
void WriteClassificationTable(std::ostream& out, const TClassificationRowSource& rows,
                              const TOverallCoverage& overall);
void WriteOverallSummary(std::ostream& out, const TClassificationRowSource& rows,
                         const TOverallCoverage& overall);
void WriteClassificationCsv(std::ostream& out, const TClassificationRowSource& rows,
                            TCsvFor reader = TCsvFor::Scripts);
void WriteOverallCsv(std::ostream& out, const TClassificationRowSource& rows,
                     const TOverallCoverage& overall);

// The same as text, for rows already at hand. The table shows names on
// one line, cut to kMaxShownNameColumns and aligned by their columns on
// screen.
std::string FormatClassificationTable(const std::vector<TClassificationRow>& rows,
                                      const TOverallCoverage& overall);

// Only the counts and the overall coverage that end the table above.
std::string FormatOverallSummary(const std::vector<TClassificationRow>& rows,
                                 const TOverallCoverage& overall);

// "area,n,positives,population,d,r,upper_risk,lower_risk,class".
std::string FormatClassificationCsv(const std::vector<TClassificationRow>& rows,
                                    TCsvFor reader = TCsvFor::Scripts);

// "areas,above,below,coverage,ci_low,ci_high", the interval empty when it
// is undefined.
std::string FormatOverallCsv(const std::vector<TClassificationRow>& rows, const TOverallCoverage& overall);

}  // namespace lqas

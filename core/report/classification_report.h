// SPDX-License-Identifier: MIT
#pragma once

// A classified survey as a table to read and as CSV, LF line ends; the
// overall coverage in percent with two decimals. In CSV the areas' names
// are text cells for the reader given (CsvTextField).

#include <cstddef>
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

// What the lines after the areas show.
struct TClassificationTotals {
  std::size_t Areas = 0;
  TClassCounts Classes{};  // by TAreaClass
  TOverallCoverage Overall{};
};

// The four forms `lqas classify` writes: the table, its closing summary
// alone, the CSV of the areas, and the CSV of the totals.
enum class TClassificationForm { Table, Summary, Csv, OverallCsv };

// A classification written as its areas come, so that a table of any
// length is never held: Measure every name (the table aligns them), then
// Begin, a Row per area, End. A stream that fails stops taking text, and
// the caller checks it once.
class ClassificationWriter {
 public:
  ClassificationWriter(std::ostream& out, TClassificationForm form, bool threeClasses,
                       TCsvFor reader = TCsvFor::Scripts)
      : out_(out), form_(form), three_(threeClasses), reader_(reader) {}

  void Measure(std::string_view name);
  void Begin();
  void Row(const TClassificationRow& row);
  void End(const TClassificationTotals& totals);

 private:
  std::ostream& out_;
  TClassificationForm form_;
  bool three_;
  TCsvFor reader_;
  std::size_t nameColumns_ = 4;  // "Area"
  std::string line_;
};

// The same as text, for rows already at hand. The table shows names on
// one line, cut to kMaxShownNameColumns and aligned by their columns on
// screen. Every row has the same number of classes.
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

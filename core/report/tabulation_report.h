// SPDX-License-Identifier: MIT
#pragma once

// The tabulation as teams print it, and as CSV, LF line ends; coverage in
// percent with two decimals. In CSV the names of indicators and areas are
// text cells for the reader given (CsvTextField).

#include <ostream>
#include <string>
#include <string_view>

#include "calc/tabulation.h"
#include "report/report_fields.h"

namespace lqas {

// A row per area, a column per indicator, each cell "positives/n" and the
// class (▲ above, ▼ below; L, M, H), * where the rule is not within the
// error levels; then a row per indicator with its coverage and interval.
// Each writes as it goes; a stream that fails stops taking text, and the
// caller checks it once.
void WriteTabulationTable(std::ostream& out, const TTabulation& tabulation);

// "indicator,area,n,positives,excluded,population,d,r,d_low,d_high,upper_risk,lower_risk,class",
// indicator by indicator.
void WriteTabulationCsv(std::ostream& out, const TTabulation& tabulation, TCsvFor reader = TCsvFor::Scripts);

// "indicator,areas,above,below,low,moderate,high,coverage,ci_low,ci_high",
// the counts of the other classification empty.
void WriteTabulationOverallCsv(std::ostream& out, const TTabulation& tabulation,
                               TCsvFor reader = TCsvFor::Scripts);

// The marks of the three classes: the English initials the table writes,
// or a reader's own ("F", "M", "É" in French).
struct TClassMarks {
  std::string Low = "L";
  std::string Moderate = "M";
  std::string High = "H";
};

// A cell as the table writes it: "15/19 ▲", "4/19 ▼*", "0/0" where no
// answer counts, "-" where the area has no records; three classes marked
// with marks.
std::string TabulationCellText(const TTabulatedArea& area, const TTabulatedCell& cell,
                               const TClassMarks& marks = {});

// An indicator's line under the table: its areas, class counts, coverage
// and interval.
std::string TabulationSummaryText(const TTabulation& tabulation, std::size_t indicator);

std::string FormatTabulationTable(const TTabulation& tabulation);
std::string FormatTabulationCsv(const TTabulation& tabulation, TCsvFor reader = TCsvFor::Scripts);
std::string FormatTabulationOverallCsv(const TTabulation& tabulation, TCsvFor reader = TCsvFor::Scripts);

}  // namespace lqas

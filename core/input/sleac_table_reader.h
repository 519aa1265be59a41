// SPDX-License-Identifier: MIT
#pragma once

// Reads a SLEAC table: the CSV every table here is read from, with a
// header naming the columns area, cases_in, cases_out, rec_in and
// optionally population, in any order and any case. Each area is named
// once, so that its population is found by its name. Either every row
// reads cleanly or the first fault is reported with its line and column.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "designs/sleac.h"
#include "input/file_fault.h"

namespace lqas {

struct TSleacArea {
  std::string Name;
  TSleacCounts Counts;                           // each 0 … kMaxSleacCount
  std::optional<std::int64_t> PopulationSize{};  // 1 … 10,000,000, when the row gives one
  std::int64_t Line = 0;                         // where the row starts in the file
  std::int64_t PopulationColumn = 0;             // 1-based; 0 when the table has none

  friend bool operator==(const TSleacArea&, const TSleacArea&) = default;
};

using TSleacTableReading = std::variant<std::vector<TSleacArea>, TCsvFault>;

TSleacTableReading ReadSleacTable(std::string_view text);

}  // namespace lqas

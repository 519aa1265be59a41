// SPDX-License-Identifier: MIT
#pragma once

// Counting field records, one row per respondent, for many indicators at
// once: for each area and indicator the positive, negative and excluded
// answers. An answer in none of the indicator's lists stops the count with
// a fault naming its line, column and value, so that nothing is miscounted
// silently.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/tabulation.h"
#include "input/areas_file_reader.h"
#include "input/csv_records.h"
#include "input/indicator_definitions_reader.h"

namespace lqas {

struct TCountedArea {
  std::string Name;
  std::optional<std::int64_t> PopulationSize{};  // from the areas file
  std::int64_t Line = 0;                         // in the areas file, else the first record
  std::int64_t PopulationColumn = 0;             // in the areas file
  bool Surveyed = false;                         // some record names it
  std::size_t Row = 0;                           // its row of counts, when surveyed
};

struct TRecordsCount {
  std::vector<TCountedArea> Areas;  // as the areas file lists them, else as first met
  AnswerCountTable Counts;          // a row per surveyed area, in the order first met
};

// An area named in the records must be listed when a list is given; an
// area may have at most kMaxSampleSize positive or negative answers for
// one indicator, and no more than its population. A count cancelled
// stops with a fault on the line it reached; onProgress is given the
// share of the records read when the flag is looked at.
std::variant<TRecordsCount, TFileFault> CountRecords(
    std::string_view records, std::string_view areaColumn,
    const std::vector<TIndicatorDefinition>& indicators,
    const std::optional<std::vector<TListedArea>>& listedAreas, const std::atomic<bool>* cancelled = nullptr,
    const std::function<void(double)>& onProgress = {});

}  // namespace lqas

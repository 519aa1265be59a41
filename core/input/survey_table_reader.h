// SPDX-License-Identifier: MIT
#pragma once

// Reads a table of surveyed areas: UTF-8 CSV with a header row naming the
// columns area, n, positives and optionally population (in any order, any
// case), separated by commas, semicolons or tabs (whichever the header
// uses most), fields quoted as RFC 4180 allows. Either every row reads
// cleanly or the first fault is reported with its line and column.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "input/csv_records.h"

namespace lqas {

struct TSurveyArea {
  std::string Name;
  std::int64_t SampleSize = 0;                   // n, 1 … 99
  std::int64_t Positives = 0;                    // 0 … n
  std::optional<std::int64_t> PopulationSize{};  // n … 10,000,000, when the row gives one
  std::int64_t Line = 0;                         // where the row starts in the file
  std::optional<std::int64_t> Clusters{};        // k, when the areas are sampled in clusters

  friend bool operator==(const TSurveyArea&, const TSurveyArea&) = default;
};

using TSurveyTableError = TCsvFault;

using TSurveyTableReading = std::variant<std::vector<TSurveyArea>, TSurveyTableError>;

// A default population, when given, stands in for rows that give none,
// and is checked against their n in the same way.
TSurveyTableReading ReadSurveyTable(std::string_view text,
                                    std::optional<std::int64_t> defaultPopulation = {});

// Areas sampled in clusters of m: n may be up to kMaxLotSampleSize, and
// must be k × m, k from an optional column `clusters` or else n / m.
struct TSurveyClusters {
  std::int32_t PerCluster = 1;
};

// The same reading without holding the areas: each is handed to onArea as
// it is read (the area and its name are reused for the next), up to the
// first fault, which is returned. A table too long to hold is read twice
// this way, once to check it and once to use it.
std::optional<TSurveyTableError> ScanSurveyTable(std::string_view text,
                                                 std::optional<std::int64_t> defaultPopulation,
                                                 const std::function<void(const TSurveyArea&)>& onArea);
std::optional<TSurveyTableError> ScanSurveyTable(std::string_view text,
                                                 std::optional<std::int64_t> defaultPopulation,
                                                 std::optional<TSurveyClusters> clusters,
                                                 const std::function<void(const TSurveyArea&)>& onArea);

// One area's n and positives as typed by hand, read and checked as a
// table's row would be: a fault names line 2 and column 2 (n) or 3
// (positives).
std::variant<TSurveyArea, TSurveyTableError> ReadTypedArea(
    std::string_view n, std::string_view positives, std::optional<std::int64_t> defaultPopulation = {});

// "line 4, column 2: …", or "line 4: …" for a whole-line fault.
std::string DescribeSurveyTableError(const TSurveyTableError& error);

}  // namespace lqas

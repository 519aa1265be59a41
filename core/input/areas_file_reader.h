// SPDX-License-Identifier: MIT
#pragma once

// Reads an areas file: CSV with a header naming area and population, one
// row per supervision area, so that an area without records shows as not
// surveyed and each area's population is known. A blank population is
// unknown. Either every row reads cleanly or the first fault is given
// with its line and column.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "input/csv_records.h"

namespace lqas {

struct TListedArea {
  std::string Name;  // trimmed
  std::optional<std::int64_t> PopulationSize{};
  std::int64_t Line = 0;
  std::int64_t PopulationColumn = 0;  // where a fault about the population points
};

using TAreasReading = std::variant<std::vector<TListedArea>, TCsvFault>;

TAreasReading ReadAreasFile(std::string_view text);

}  // namespace lqas

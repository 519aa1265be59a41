// SPDX-License-Identifier: MIT
#pragma once

// Finding named columns in a header row: names compared trimmed and
// without case, in any order, other columns ignored.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "input/csv_records.h"

namespace lqas {

struct TCsvColumn {
  std::string_view Name;  // lower case
  bool Required = true;
};

// The index of each column in the header, none for an optional one it
// lacks; a fault for a name given twice or a required one missing.
using TCsvColumns = std::vector<std::optional<std::size_t>>;
std::variant<TCsvColumns, TCsvFault> FindCsvColumns(const TCsvRecord& header,
                                                    std::span<const TCsvColumn> wanted);

// Every field of a row that has as many fields as its header, or the fault
// saying how many it has.
std::optional<TCsvFault> CheckCsvWidth(const TCsvRecord& record, std::size_t width);

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// A records file's first line: its columns' names, and the one that most
// likely names the areas.

#include <QStringList>
#include <string_view>
#include <variant>

#include "input/csv_records.h"

namespace lqas {

// The header's fields, trimmed; the fault when the first line does not read.
std::variant<QStringList, TCsvFault> RecordsHeader(std::string_view text);

// The column named "area", else the first whose name has it, else the first.
int AreaColumnIn(const QStringList& header);

}  // namespace lqas

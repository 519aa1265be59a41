// SPDX-License-Identifier: MIT
#pragma once

// Why the records page tabulates nothing, in words that name the file, line
// and column at fault, or the indicator as the page shows it.

#include <QString>
#include <functional>
#include <optional>

#include "input/csv_records.h"
#include "input/file_fault.h"
#include "workbench/table_source.h"

namespace lqas {

// The names the page shows for what a tabulation read.
struct TTabulatedNames {
  QString Records, Areas;
  // The name of the indicator the page wrote on a line of the indicators
  // file, none for a line it did not write.
  std::function<std::optional<QString>(std::int64_t line)> IndicatorOnLine;
};

QString TabulationFaultText(const TFileFault& fault, const TTabulatedNames& names);

// A file the page's reader refused, quoted by its name.
std::function<QString()> NotRead(const TTableSource& source, const TCsvFault& fault);

}  // namespace lqas

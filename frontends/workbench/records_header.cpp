// SPDX-License-Identifier: MIT
#include "workbench/records_header.h"

#include <optional>
#include <string>

#include "calc/domain_limits.h"
#include "input/file_fault.h"

namespace lqas {

// Asks the scanner for one row of a records text, within byte limits, and makes it the list of
// column names; AreaColumnIn then picks an index from such a list.
std::variant<QStringList, TCsvFault> RecordsHeader(std::string_view text) {
  CsvScanner scanner(text, {.MaxRowBytes = kMaxRecordsRowBytes, .MaxFieldBytes = kMaxRecordsFieldBytes});
  TCsvRecord header;
  std::optional<TCsvFault> fault;
  // When Next gives no row and no fault of its own, the text counts as an empty file.
  if (!scanner.Next(header, fault)) return fault.value_or(CsvFault(1, 0, TFileReason::FileEmpty));
  QStringList fields;
  for (const std::string& field : header.Fields)
    fields << QString::fromStdString(std::string(TrimmedField(field)));
  return fields;
}

int AreaColumnIn(const QStringList& header) {
  for (int k = 0; k < header.size(); ++k)
    if (header[k].compare(QStringLiteral("area"), Qt::CaseInsensitive) == 0) return k;
  // Reached only without an exact match: the names "Subarea" and "AREA" give 1 above, not 0 here.
  for (int k = 0; k < header.size(); ++k)
    if (header[k].contains(QStringLiteral("area"), Qt::CaseInsensitive)) return k;
  return 0;
}

}  // namespace lqas

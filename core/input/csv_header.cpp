// SPDX-License-Identifier: MIT
#include "input/csv_header.h"

#include <string>

#include "input/answer_text.h"

namespace lqas {

// Maps the columns a reader wants to their places in a header row, and holds later rows to that
// header's width. The result runs parallel to wanted, not to the header, and its indexes are sure
// to fit a row only once CheckCsvWidth has passed it.
std::variant<TCsvColumns, TCsvFault> FindCsvColumns(const TCsvRecord& header,
                                                    std::span<const TCsvColumn> wanted) {
  TCsvColumns columns(wanted.size());
  for (std::size_t k = 0; k < header.Fields.size(); ++k) {
    const std::string name = FoldedAnswer(header.Fields[k]);
    for (std::size_t w = 0; w < wanted.size(); ++w) {
      if (name != wanted[w].Name) continue;
      // Both places count from 1: a name at indexes 0 and 2 gives a fault at column 3 whose second
      // value is "1".
      if (columns[w])
        return CsvFault(header.Line, static_cast<std::int64_t>(k) + 1, TFileReason::ColumnNamedTwice,
                        {std::string(wanted[w].Name), std::to_string(*columns[w] + 1)});
      columns[w] = k;
    }
  }
  for (std::size_t w = 0; w < wanted.size(); ++w)
    if (wanted[w].Required && !columns[w])
      return CsvFault(header.Line, 0, TFileReason::ColumnMissing,
                      {std::string(wanted[w].Name), ListedColumns(header.Fields)});
  return columns;
}

std::optional<TCsvFault> CheckCsvWidth(const TCsvRecord& record, std::size_t width) {
  if (record.Fields.size() == width) return std::nullopt;
  return CsvFault(record.Line, 0, TFileReason::WrongFieldCount,
                  {std::to_string(width), std::to_string(record.Fields.size())});
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// Reads an indicators file: CSV, one row per indicator, with a header
// naming indicator, column, positive, negative, lower and upper, and
// optionally excluded and classes. Answers are listed with "|" between
// them, "||" standing for a "|" inside one; the standards are read as the calculator reads its fields. Either
// every row reads cleanly or the first fault is given with its line and
// column.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "input/csv_records.h"

namespace lqas {

enum class TAnswerKind { Positive, Negative, Excluded };

struct TListedAnswer {
  std::string Folded;  // as FoldedAnswer gives it
  TAnswerKind Kind = TAnswerKind::Excluded;
};

struct TIndicatorDefinition {
  std::string Name, Column;  // trimmed
  std::vector<TListedAnswer> Answers;
  std::string LowerText, UpperText;  // as written, for exact counts
  float Lower = 0, Upper = 0;        // their Single values
  std::int32_t Classes = 2;          // 2 or 3
  std::int64_t Line = 0;
  std::int64_t ColumnField = 0;  // where the column name stands, for a fault about it
};

using TIndicatorReading = std::variant<std::vector<TIndicatorDefinition>, TCsvFault>;

TIndicatorReading ReadIndicatorDefinitions(std::string_view text);

}  // namespace lqas

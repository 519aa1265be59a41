// SPDX-License-Identifier: MIT
#include "requests/indicators_file_fit.h"

#include <variant>

#include "calc/domain_limits.h"
#include "input/indicator_definitions_reader.h"

namespace lqas {

// Tests whether indicators, once written as a file, can be read back within the reader's limits,
// and whether a single one is still incomplete. Both work by formatting and rereading the text, so
// they follow the reader's own rules. Rows are tried before the whole, so an oversized row is
// named by its zero-based index.
std::optional<TIndicatorsFileOverflow> IndicatorsFileOverflow(
    const std::vector<TWrittenIndicator>& indicators) {
  // Each row is read back alone, by the reader itself, so that the limits
  // are counted as it counts them.
  for (std::size_t k = 0; k < indicators.size(); ++k) {
    const std::string text = FormatIndicatorsFile({indicators[k]});
    const TIndicatorReading reading = ReadIndicatorDefinitions(text);
    if (const auto* fault = std::get_if<TCsvFault>(&reading)) {
      if (fault->Reason == TFileReason::FieldTooLong)
        return TIndicatorsFileOverflow{TIndicatorsFileLimit::Field, k, kMaxIndicatorsFieldBytes};
      if (fault->Reason == TFileReason::RowTooLong)
        return TIndicatorsFileOverflow{TIndicatorsFileLimit::Row, k, kMaxIndicatorsRowBytes};
    }
  }
  // Rows that each fit can still add up to too much. No single row is to blame, so the index is
  // just 0.
  if (FormatIndicatorsFile(indicators).size() > kMaxIndicatorsFileBytes)
    return TIndicatorsFileOverflow{TIndicatorsFileLimit::File, 0, kMaxIndicatorsFileBytes};
  return std::nullopt;
}

bool IndicatorIncomplete(const TWrittenIndicator& indicator) {
  const TIndicatorReading reading = ReadIndicatorDefinitions(FormatIndicatorsFile({indicator}));
  const auto* fault = std::get_if<TCsvFault>(&reading);
  // Faults of other kinds, such as a field that is too long, give false.
  return fault &&
         (fault->Reason == TFileReason::IndicatorWithoutColumn ||
          fault->Reason == TFileReason::NoPositiveAnswer || fault->Reason == TFileReason::NoNegativeAnswer);
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#pragma once

// Fields read from their text before the checks: a text that is no number
// becomes a value below every range the checks accept, so that the check
// itself refuses it, at its place in the check's order.

#include <cstdint>
#include <limits>
#include <string_view>

#include "input/percent_text.h"
#include "input/whole_number_text.h"

namespace lqas {

inline constexpr std::int32_t kUnread = -1;

inline std::int32_t WholeOrUnread(std::string_view text) {
  const auto value = ReadWholeNumberText(text);
  if (!value || *value > std::numeric_limits<std::int32_t>::max()) return kUnread;
  return static_cast<std::int32_t>(*value);
}

// "19" or "12-30", each end as WholeOrUnread reads it.
struct TWholeRange {
  std::int32_t First, Last;
};

inline TWholeRange WholeRangeOrUnread(std::string_view text) {
  const auto dash = text.find('-');
  const std::int32_t first = WholeOrUnread(text.substr(0, dash));
  return {first, dash == std::string_view::npos ? first : WholeOrUnread(text.substr(dash + 1))};
}

inline std::int32_t HundredthsOrUnread(std::string_view text) {
  return ReadHundredthsText(text).value_or(kUnread);
}

}  // namespace lqas

// SPDX-License-Identifier: MIT
#include "input/whole_number_text.h"

#include <charconv>

namespace lqas {

// Accepts digits only: the first test turns away the minus sign std::from_chars would take, and a
// value beyond 64 bits gives nothing.
std::optional<std::int64_t> ReadWholeNumberText(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace lqas

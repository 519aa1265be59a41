// SPDX-License-Identifier: MIT
#include "input/population_text.h"

#include <string>

#include "calc/domain_limits.h"
#include "input/whole_number_text.h"

namespace lqas {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The digits without their group separators, or nothing when a group is
// out of place.
std::optional<std::string> Ungrouped(std::string_view text, std::string_view separator) {
  if (AllDigits(text)) return std::string(text);
  if (separator.empty()) return std::nullopt;
  std::string digits;
  bool first = true;
  for (;;) {
    const auto at = text.find(separator);
    const std::string_view group = text.substr(0, at);
    if (!AllDigits(group) || (first ? group.size() > 3 : group.size() != 3)) return std::nullopt;
    digits.append(group);
    if (at == std::string_view::npos) return digits;
    text.remove_prefix(at + separator.size());
    first = false;
  }
}

}  // namespace

TPopulationText ReadPopulationText(std::string_view text, std::string_view groupSeparator) {
  text = Trimmed(text);
  if (text.empty()) return {};
  TPopulationText reading{.Given = true};
  const auto digits = Ungrouped(text, groupSeparator);
  if (!digits) return reading;
  const auto size = ReadWholeNumberText(*digits);
  if (size && *size >= kMinPopulationSize && *size <= kMaxPopulationSize) reading.Size = size;
  return reading;
}

}  // namespace lqas

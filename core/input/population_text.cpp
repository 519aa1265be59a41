// SPDX-License-Identifier: MIT
#include "input/population_text.h"

#include <algorithm>
#include <array>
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

// Where a language groups digits with a space, a keyboard types a plain
// one and text copied from elsewhere carries a no-break or a narrow
// no-break one: any of them groups the digits there.
constexpr std::array<std::string_view, 3> kSpaces{" ", "\xc2\xa0", "\xe2\x80\xaf"};

bool IsSpace(std::string_view separator) {
  return std::find(kSpaces.begin(), kSpaces.end(), separator) != kSpaces.end();
}

// The text with each of the spaces above written as a plain one.
std::string WithPlainSpaces(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const auto space = std::find_if(kSpaces.begin(), kSpaces.end(),
                                    [text](std::string_view s) { return text.starts_with(s); });
    const std::size_t length = space == kSpaces.end() ? 1 : space->size();
    plain.append(space == kSpaces.end() ? text.substr(0, 1) : std::string_view(" "));
    text.remove_prefix(length);
  }
  return plain;
}

}  // namespace

TPopulationText ReadPopulationText(std::string_view text, std::string_view groupSeparator) {
  std::string plain;
  if (IsSpace(groupSeparator)) {
    plain = WithPlainSpaces(text);
    text = plain;
    groupSeparator = " ";
  }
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

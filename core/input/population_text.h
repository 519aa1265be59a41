// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lqas {

struct TPopulationText {
  bool Given = false;                  // false: the field is empty, no population
  std::optional<std::int64_t> Size{};  // when given: the size, or none when refused
};

// A population size as typed where a language groups digits with
// groupSeparator ("," in English, "." in German, "" for none): plain
// digits, or groups of three after a first group of one to three, split by
// that separator alone. Where it is a space, a plain, a no-break (U+00A0)
// and a narrow no-break one (U+202F) are alike. Spaces around the number
// are ignored. A decimal part, a separator out of place, one the language
// does not write, or a size outside 1 … 10,000,000 is refused: "2.5" is
// never read as 25.
TPopulationText ReadPopulationText(std::string_view text, std::string_view groupSeparator);

}  // namespace lqas

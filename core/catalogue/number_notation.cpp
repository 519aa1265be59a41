// SPDX-License-Identifier: MIT
#include "catalogue/number_notation.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "catalogue/catalogue.h"

namespace lqas {

namespace {

struct TNotation {
  std::string_view Decimal, Group;
  // The fewest digits before the first group for digits to be grouped at
  // all (CLDR's minimum grouping digits plus three); 0 where the language
  // groups only when a text asks.
  std::size_t GroupedFrom;
};

// By column: English, French, Spanish, Portuguese.
constexpr std::array<TNotation, kCatalogueLanguages> kNotations = {{
    {".", ",", 0},
    {",", "\u202f", 4},
    {",", ".", 5},
    {",", ".", 4},
}};

std::string Grouped(const std::string& digits, std::string_view group) {
  std::string text;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) text += group;
    text += digits[k];
  }
  return text;
}

}  // namespace

std::string NumberInLanguage(TQuotedNumber number, std::size_t language, bool grouped) {
  const TNotation& notation = kNotations[language];
  const bool negative = number.Units < 0;
  const auto units = static_cast<std::uint64_t>(number.Units);
  std::string digits = std::to_string(negative ? 0 - units : units);
  const auto decimals = static_cast<std::size_t>(number.Decimals);
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - decimals);
  const std::string fraction = digits.substr(digits.size() - decimals);
  const bool groups = grouped || (notation.GroupedFrom > 0 && whole.size() >= notation.GroupedFrom);
  if (groups) whole = Grouped(whole, notation.Group);
  std::string text = negative ? "-" + whole : whole;
  if (decimals > 0) text.append(notation.Decimal).append(fraction);
  return text;
}

}  // namespace lqas

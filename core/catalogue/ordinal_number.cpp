// SPDX-License-Identifier: MIT
#include "catalogue/ordinal_number.h"

#include <array>
#include <string_view>

#include "catalogue/catalogue.h"

namespace lqas {

namespace {

// 1st, 2nd, 3rd, but 11th, 12th, 13th, and 21st again.
std::string_view EnglishSuffix(std::int64_t number) {
  const std::int64_t lastTwo = number % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return "th";
  constexpr std::array<std::string_view, 4> kByLastDigit = {"th", "st", "nd", "rd"};
  const std::int64_t last = number % 10;
  return last < 4 ? kByLastDigit[last] : "th";
}

std::string_view Suffix(std::int64_t number, std::size_t language) {
  if (language == kEnglishColumn) return EnglishSuffix(number);
  if (kCatalogueCodes[language] == "fr") return number == 1 ? "er" : "e";
  return ".\u00ba";  // Spanish and Portuguese
}

}  // namespace

std::string OrdinalInLanguage(std::int64_t number, std::size_t language) {
  return std::to_string(number).append(Suffix(number, language));
}

}  // namespace lqas

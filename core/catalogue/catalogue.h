// SPDX-License-Identifier: MIT
#pragma once

// The one catalogue of the texts the core words its faults in: one row a
// message, one column a language, English first. A text names the values
// it quotes in braces ("{min}"); "{min:grouped}" groups the digits even in
// a language whose numbers are otherwise written plain (English, as the
// command line has always printed them). A new language is one more
// column, its code and its number notation.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "catalogue/message_id.h"

namespace lqas {

inline constexpr std::size_t kCatalogueLanguages = 4;
inline constexpr std::size_t kEnglishColumn = 0;

// "en", "fr", "es", "pt": the columns' languages, in order.
inline constexpr std::array<std::string_view, kCatalogueLanguages> kCatalogueCodes = {"en", "fr", "es", "pt"};

struct TCatalogueRow {
  TMessage Id;
  std::array<std::string_view, kCatalogueLanguages> Texts;
};

// Every row, in the order of TMessage.
std::span<const TCatalogueRow> CatalogueRows();

// A message's text in a column, its names in braces still to be filled.
std::string_view CatalogueText(TMessage id, std::size_t language);

}  // namespace lqas

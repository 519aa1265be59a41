// SPDX-License-Identifier: MIT
#include "catalogue/message_filling.h"

#include <algorithm>

#include "catalogue/catalogue.h"
#include "catalogue/number_notation.h"

namespace lqas {

namespace {

// Builds a message by copying the catalogue text piece by piece and putting a value in place of
// each name in braces. The scan moves only forward through the text, and numbers take the
// language's notation on the way.
constexpr std::string_view kGrouped = ":grouped";

std::string Shown(const TMessageValue& value, std::size_t language, bool grouped) {
  if (const auto* number = std::get_if<TQuotedNumber>(&value.Value))
    return NumberInLanguage(*number, language, grouped);
  return std::string(std::get<std::string_view>(value.Value));
}

}  // namespace

std::string FilledMessage(TMessage id, std::size_t language, std::span<const TMessageValue> values) {
  const std::string_view text = CatalogueText(id, language);
  std::string filled;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find('{', at), close = text.find('}', open);
    // Without a complete pair of braces ahead, the rest is copied as it stands, a lone opening
    // brace included.
    if (open == std::string_view::npos || close == std::string_view::npos) {
      filled.append(text.substr(at));
      break;
    }
    filled.append(text.substr(at, open - at));
    std::string_view name = text.substr(open + 1, close - open - 1);
    // "{min:grouped}" looks up "min" with grouping on; a text value ignores the suffix.
    const bool grouped = name.ends_with(kGrouped);
    if (grouped) name.remove_suffix(kGrouped.size());
    const auto value =
        std::find_if(values.begin(), values.end(), [&](const TMessageValue& v) { return v.Name == name; });
    // An unmatched name is copied from the text itself, so its braces and any suffix survive.
    if (value != values.end())
      filled.append(Shown(*value, language, grouped));
    else
      filled.append(text.substr(open, close + 1 - open));
    at = close + 1;
  }
  return filled;
}

}  // namespace lqas
